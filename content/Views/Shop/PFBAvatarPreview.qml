import Kit
import "../Widgets"

// A role or a fashion standing at full height beside the shop's looks, with its price on the buy button.
Slab {
    color: Theme.row

    Script { type: "UIGoodPreview2D"; set: ({ m_NormalPriceColor: "white", m_NotEnoughPriceColor: Theme.highlight }) }
    Column {
        anchors { top: parent.top; topMargin: Theme.gap; left: parent.left; right: parent.right; margins: Theme.margin }
        spacing: Theme.gap

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240
            height: 220

            Glow { anchors.centerIn: parent; rays: true }
            Sprite { id: m_imgBig; anchors.centerIn: parent; size: 210 }
        }
        Label { id: m_labName; width: parent.width; horizontalAlignment: Text.AlignHCenter; role: Label.Heading }
        Label { id: m_labDesc; width: parent.width; wrap: true; horizontalAlignment: Text.AlignHCenter; role: Label.Caption; color: Theme.muted }
    }
    Button {
        id: m_BtnBuy

        objectName: "buy"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        implicitWidth: 220
        primary: true
        action: "OnClickBuyDialog"

        HBox {
            anchors.centerIn: parent

            CurrencyIcon { id: m_CI }
            Label { id: m_labPrice; role: Label.Strong; color: "white" }
        }
    }
}
