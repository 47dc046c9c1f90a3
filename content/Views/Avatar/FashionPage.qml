import Kit

// One role on a big card, beside the fashions that it may wear.
HBox {
    spacing: Theme.margin

    Script { type: "UIFashionPage" }
    PFBBagAvatarItem { id: m_AvatarItem; Layout.fillHeight: true }
    VBox {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gap

        HBox {
            Layout.fillWidth: true

            Button { objectName: "backToRoles"; small: true; icon: "◀️"; textKey: "AvatarRoles"; action: "OnClickBack" }
            Label { Layout.fillWidth: true; role: Label.Heading; textKey: "AvatarFashions"; horizontalAlignment: Text.AlignHCenter }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollView {
                anchors.fill: parent

                ToggleGroup {
                    implicitWidth: m_ItemRoot.implicitWidth
                    implicitHeight: m_ItemRoot.implicitHeight
                    allowSwitchOff: true

                    Grid { id: m_ItemRoot; columns: 3; spacing: Theme.gap * 2; property string row: "Views/Avatar/PFBFasionItem" }
                }
            }
            EmptyState { id: m_empty; anchors.centerIn: parent; visible: false; icon: "👗"; textKey: "AvatarNoFashion" }
        }
    }
}
