import Kit
import "../Widgets"

// Families to ask, a page at a time, for a player who has none.
VBox {
    Script { type: "UIFamilyListPage" }
    HBox {
        Layout.fillWidth: true

        TextField { id: m_labSearch; Layout.fillWidth: true; limit: 20; placeholderKey: "FamilySearchPlaceholder"; submitAction: "OnClickSearch" }
        Button { objectName: "search"; small: true; icon: "🔍"; textKey: "FamilySearch"; action: "OnClickSearch" }
        Button { objectName: "browse"; small: true; icon: "🔄"; textKey: "FamilyBrowse"; action: "OnClickRefresh" }
        Button { objectName: "invitations"; small: true; icon: "📨"; textKey: "FamilyInvitations"; action: "OnClickInvite"; FamilyInvitedHint {} }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ScrollView {
            anchors.fill: parent

            VBox { id: m_ItemRoot; width: parent.width; property string row: "Views/Family/FamilyListItem" }
        }
        EmptyState { id: m_empty; anchors.centerIn: parent; icon: "🏡"; textKey: "FamilyListEmpty" }
    }
    HBox {
        Layout.fillWidth: true

        Label { id: m_joinFamilyCdTimeHint; Layout.fillWidth: true; color: Theme.muted; wrap: true }
        Spacer {}
        Button { objectName: "joinAll"; textKey: "FamilyJoinAll"; action: "OnClickJoinAll" }
        Button { objectName: "create"; primary: true; icon: "🏠"; textKey: "CreateFamily"; action: "OnClickCreateFamily" }
    }
}
