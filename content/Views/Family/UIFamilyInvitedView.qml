import Kit

Dialog {
    titleKey: "FamilyInvitations"
    panelWidth: 760
    panelHeight: 520

    Script { type: "UIFamilyInvitedView" }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ScrollView {
            anchors.fill: parent

            VBox { id: m_ItemRoot; width: parent.width; property string row: "Views/Family/FamilyInviteItem" }
        }
        EmptyState { id: m_empty; anchors.centerIn: parent; icon: "📭"; textKey: "FamilyNoInvitations" }
    }
}
