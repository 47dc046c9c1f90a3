import Kit

// The roles side by side; a tap on one shows its fashions in their place.
Item {
    Script { type: "UIAvatarPage" }
    VBox {
        id: m_RoleList

        anchors.fill: parent
        spacing: Theme.gap

        Label { Layout.fillWidth: true; textKey: "AvatarPickRole"; color: Theme.muted }
        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            horizontal: true

            ToggleGroup {
                implicitWidth: m_ItemRoot.implicitWidth
                implicitHeight: m_ItemRoot.implicitHeight

                Row { id: m_ItemRoot; spacing: 16; topPadding: Theme.gap; property string row: "Views/Avatar/PFBBagAvatarItem2" }
            }
        }
    }
    FashionPage { id: m_FashionPage; anchors.fill: parent; visible: false }
}
