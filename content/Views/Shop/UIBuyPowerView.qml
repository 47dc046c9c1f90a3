import Kit
import "../Widgets"

Dialog {
    titleKey: "BuyPowerTitle"
    panelWidth: 520

    Script { type: "UIBuyPowerView" }
    Item {
        implicitWidth: 190
        implicitHeight: 170

        Glow { anchors.centerIn: parent; rays: true }
        Sprite { anchors.centerIn: parent; size: 116; sprite: "SpriteAtlas/Common/Power" }
        Tag { id: m_labAmount; x: 124; y: 116; size: 28 }
    }
    Label { id: m_labHint; wrap: true }
    Button {
        objectName: "buy"
        implicitWidth: 200
        primary: true
        action: "OnClickOK"

        HBox {
            anchors.centerIn: parent

            CurrencyIcon { id: m_CI }
            Label { id: m_labPrice; role: Label.Strong; color: "white" }
        }
    }
}
