import Kit
import "../../Widgets"

// An offer: its state, its price and the price it replaces, with the saving.
Item {
    id: card

    implicitWidth: 140
    implicitHeight: 210

    Sprite { id: m_BG; anchors.fill: parent; sprite: "SpriteAtlas/VIP/OfferCard" }
    Column {
        anchors { top: parent.top; topMargin: 14; horizontalCenter: parent.horizontalCenter }
        width: parent.width - 16
        spacing: 6

        Label { id: m_labTitle; width: parent.width; role: Label.Strong; horizontalAlignment: Text.AlignHCenter; shrink: true }
        Sprite { anchors.horizontalCenter: parent.horizontalCenter; sprite: "SpriteAtlas/VIP/Badge1"; size: 60 }
        Label { id: m_labName; width: parent.width; size: 16; horizontalAlignment: Text.AlignHCenter; shrink: true }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4

            CurrencyIcon { id: m_CI; anchors.verticalCenter: parent.verticalCenter; size: 24 }
            Label { id: m_labPrice; anchors.verticalCenter: parent.verticalCenter; role: Label.Strong }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4

            CurrencyIcon { id: m_SrcCI; anchors.verticalCenter: parent.verticalCenter; size: 18; opacity: m_labSrcPrice.visible ? 0.6 : 0 }
            Label { id: m_labSrcPrice; anchors.verticalCenter: parent.verticalCenter; size: 16; color: Theme.muted; font.strikeout: true }
        }
    }
    Rectangle {
        id: m_imgSaveBG

        anchors { top: parent.top; right: parent.right; topMargin: -10; rightMargin: -8 }
        width: m_labSave.implicitWidth + 20
        height: 28
        radius: 14
        color: Theme.red
        rotation: 8

        Label { id: m_labSave; anchors.centerIn: parent; size: 15; color: "white" }
    }
}
