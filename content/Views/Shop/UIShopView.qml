import Kit
import "../Widgets"

Dialog {
    titleKey: "ShopTitle"
    formType: "NormalUp"
    panelWidth: 1080
    panelHeight: 620

    Script { type: "UIShopView" }
    // The balances sit up beside the title, so that the row of tabs has the panel's width.
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 0
        Layout.bottomMargin: -2 * Theme.gap

        HBox {
            anchors.right: parent.right
            anchors.rightMargin: 40
            y: -52

            CoinLabel {}
            DiamondLabel {}
        }
    }
    HBox {
        Layout.fillWidth: true

        Tabs {
            id: m_TabPage

            Script { type: "UITabPage" }
            Tab { objectName: "togRecommend"; icon: "⭐"; textKey: "ShopRecommend"; action: "OnRecommendChange" }
            Tab { objectName: "togTool"; icon: "🔨"; textKey: "ShopTools"; action: "OnToolChange" }
            Tab { objectName: "togFashion"; icon: "👗"; textKey: "ShopFashion"; action: "OnFashionChange" }
            Tab { objectName: "togLineCellFace"; icon: "🧩"; textKey: "ShopCellFaces"; action: "OnElementChange" }
            Tab { objectName: "togPVE"; icon: "🗺️"; textKey: "ShopPass"; action: "OnPVEChange" }
            Tab { objectName: "togDiamond"; icon: "💎"; textKey: "ShopDiamonds"; action: "OnDiamondChange" }
        }
        Spacer {}
        Button { id: m_btnTavixGame; objectName: "hallMembership"; small: true; icon: "🎫"; textKey: "ShopHallMembership"; action: "OnClickBuyTavixGame"; visible: false }
    }
    VBox {
        id: m_PageNormal

        Layout.fillWidth: true
        Layout.fillHeight: true

        Script { type: "UIGoodPageNormal"; set: ({ m_labRefresh: m_BtnRefresh }) }
        HBox {
            Layout.fillWidth: true
            visible: false

            PropCountLabel { id: m_PVECoin; props: "PassCoinProps"; icon: "SpriteAtlas/Props/PassCoin" }
            Spacer {}
            Button { id: m_BtnRefresh; objectName: "refresh"; icon: "🔄"; action: "OnClickRefresh" }
        }
        HBox {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.margin

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                ScrollView {
                    anchors.fill: parent

                    ToggleGroup {
                        implicitWidth: m_GoodsRoot.implicitWidth
                        implicitHeight: m_GoodsRoot.implicitHeight
                        allowSwitchOff: true

                        Grid { id: m_GoodsRoot; columns: m_PreivewParent.visible ? 3 : 5; spacing: Theme.gap; property string row: "Views/Shop/PFBGoodItem" }
                    }
                }
                EmptyState { id: m_empty; anchors.centerIn: parent; visible: false; icon: "🛒"; textKey: "ShopEmpty" }
            }
            Item { id: m_PreivewParent; Layout.preferredWidth: 320; Layout.fillHeight: true; visible: false }
        }
    }
}
