import Kit
import "../Widgets"

// One goods at full size, with what it is and its price on the buy button.
VBox {
    spacing: Theme.gap

    Script { type: "UIGoodPreview2D"; set: ({ m_NormalPriceColor: "white", m_NotEnoughPriceColor: Theme.highlight }) }
    Item {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 200
        implicitHeight: 170

        Glow { anchors.centerIn: parent; rays: true }
        Sprite { id: m_imgBig; anchors.centerIn: parent; size: 140 }
    }
    Label { id: m_labName; Layout.alignment: Qt.AlignHCenter; role: Label.Heading }
    Label { id: m_labDesc; Layout.fillWidth: true; wrap: true; horizontalAlignment: Text.AlignHCenter; color: Theme.muted }
    Button {
        id: m_BtnBuy

        objectName: "buy"
        Layout.alignment: Qt.AlignHCenter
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
