import Kit
import "../Widgets"

Dialog {
    titleKey: "VIPPrivilegeViewTitle"
    panelWidth: 780
    panelHeight: 560
    align: Qt.AlignHCenter

    Script { type: "UIVIPPrivilegeView" }
    VipIcon { id: m_VipIcon; size: 48 }
    ScrollView {
        id: m_ScrollRect

        Layout.fillWidth: true
        Layout.fillHeight: true

        Flow {
            id: m_VIPPSP

            property string row: "Views/VIP/PFBVIPPrivilegeSample"

            width: parent.width
            spacing: Theme.margin

            Script { type: "UIVIPPrivilegeSamplePnl"; set: ({ m_Root: m_VIPPSP }) }
        }
    }
    Button { objectName: "ok"; primary: true; textKey: "Confirm"; action: "OnClickClose" }
}
