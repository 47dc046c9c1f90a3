import Kit

// The memberships for sale, one tap each.
VBox {
    spacing: Theme.margin

    Script { type: "UIVIPShopPage" }
    Label { Layout.fillWidth: true; textKey: "VIPBuyServiceHint"; wrap: true; color: Theme.muted }
    HBox {
        id: m_ItemRoot

        property string row: "Views/VIP/PFBVIPShopItem2"

        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.margin
    }
    HBox {
        Layout.fillWidth: true

        Spacer {}
        Button { objectName: "buyFamily"; icon: "🏡"; textKey: "VIPBuyFamily"; action: "OnClickBuyFamilyVIP" }
    }
}
