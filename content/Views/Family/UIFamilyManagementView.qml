import Kit
import "../Widgets"

Dialog {
    titleKey: "FamilyManage"
    formType: "NormalUp"
    panelWidth: 920
    panelHeight: 620

    Script { type: "UIFamilyManagementView"; set: ({ _btns: [members, requests, logs] }) }
    HBox {
        Layout.fillWidth: true

        Tabs {
            Tab { id: members; objectName: "Member"; icon: "👪"; textKey: "FamilyMembersTab"; checked: true; action: "OnClickMembers" }
            Tab { id: requests; objectName: "Requests"; icon: "📬"; textKey: "FamilyRequestsTab"; action: "OnClickRequests"; JoinRequestDot {} }
            Tab { id: logs; objectName: "Logs"; icon: "📜"; textKey: "FamilyLogTab"; action: "OnClickLogs" }
        }
        Spacer {}
        Button { objectName: "dissolve"; small: true; color: Theme.red; textKey: "FamilyDissolve"; action: "OnClickDissolveFamily" }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        EmptyState { id: _empty; anchors.centerIn: parent; icon: "🍃" }
        ScrollView {
        anchors.fill: parent

        VBox {
            width: parent.width

            VBox { id: _memberRows; Layout.fillWidth: true; property string row: "Views/Family/FamilyMemberRow" }
            VBox { id: _requestRows; Layout.fillWidth: true; property string row: "Views/Family/FamilyJoinRequestRow" }
            VBox { id: _logRows; Layout.fillWidth: true; spacing: 4; property string row: "Views/Family/FamilyLogRow" }
        }
        }
    }
}
