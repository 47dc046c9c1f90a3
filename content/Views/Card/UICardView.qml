import Kit
import "../Widgets"

Dialog {
    titleKey: "CardTitle"
    formType: "NormalUp"
    panelWidth: 1080
    panelHeight: 620

    Script { type: "UICardView" }
    HBox {
        Layout.fillWidth: true

        Spacer {}
        Button { objectName: "packs"; small: true; icon: "🎴"; textKey: "LobbyDraw"; action: "OnClickPacks" }
        CoinLabel {}
        DiamondLabel {}
    }
    CardPanel { id: m_CardPanel; Layout.fillWidth: true; Layout.fillHeight: true }
}
