import Kit

// The memberships for sale, one tap each.
VBox {
    spacing: Theme.margin

    Script { type: "UIVIPShopPage" }
    Label { Layout.fillWidth: true; textKey: "VIPBuyServiceHint"; wrap: true; color: Theme.muted }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Row {
            id: m_ItemRoot

            property string row: "Views/VIP/PFBVIPShopItem2"

            anchors.centerIn: parent
            spacing: Theme.margin
        }
    }
    HBox {
        Layout.fillWidth: true

        Spacer {}
        Button { objectName: "buyFamily"; icon: "🏡"; textKey: "VIPBuyFamily"; action: "OnClickBuyFamilyVIP" }
    }
}
