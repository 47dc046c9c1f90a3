import Kit
import "../Card"
import "../Widgets"

Dialog {
    titleKey: "BagTitle"
    formType: "NormalUp"
    panelWidth: 1080
    panelHeight: 620

    Script { type: "UIBagView"; set: ({ m_propsPage: propsPage }) }
    HBox {
        Layout.fillWidth: true

        Tabs {
            id: m_togRoot

            Tab { id: _ordinaryProps; objectName: "props"; icon: "🎒"; textKey: "BagProps"; action: "OnTabChange" }
            Tab { id: _propsCard; objectName: "cards"; icon: "🃏"; textKey: "BagCards"; action: "OnTabChange" }
        }
        Spacer {}
        CoinLabel {}
        DiamondLabel {}
    }
    Item {
        id: propsPage

        Layout.fillWidth: true
        Layout.fillHeight: true

        ScrollView {
            anchors.fill: parent

            VBox { id: m_ItemRoot; width: parent.width; property string row: "Views/Bag/PFBBagItem" }
        }
        EmptyState { id: m_empty; anchors.centerIn: parent; visible: false; icon: "🎒"; textKey: "BagEmpty" }
    }
    CardPanel { id: m_CardPanel; objectName: "cardsPage"; Layout.fillWidth: true; Layout.fillHeight: true; visible: false }
}
