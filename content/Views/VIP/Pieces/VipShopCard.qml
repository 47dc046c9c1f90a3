import Kit
import "../../Widgets"

// A membership for sale: its name, what it brings and its price. The cell's script chooses or buys on a tap.
Toggle {
    id: card

    property bool choosable: true

    implicitWidth: 220
    implicitHeight: 330
    action: "OnClick"

    Slab {
        anchors.fill: parent
        color: card.choosable && card.checked ? Theme.highlight : card.hovered ? Theme.well : Theme.row
        scale: card.pressed ? 0.97 : 1
    }
    Column {
        anchors { fill: parent; margins: 2 * Theme.gap; topMargin: 3 * Theme.gap }
        spacing: Theme.gap

        Sprite { anchors.horizontalCenter: parent.horizontalCenter; sprite: "SpriteAtlas/VIP/Badge2"; size: 88 }
        Label { id: m_labTile; width: parent.width; role: Label.Strong; horizontalAlignment: Text.AlignHCenter; shrink: true }
        Label { id: m_labDescript; width: parent.width; wrap: true; size: 16; color: Theme.muted; horizontalAlignment: Text.AlignHCenter }
        Row {
            id: m_pnlExtraAward

            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4

            Sprite { anchors.verticalCenter: parent.verticalCenter; sprite: "🎁"; size: 24 }
            Label { id: m_labExtraCount; anchors.verticalCenter: parent.verticalCenter; size: 16; color: Theme.violet }
        }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 3 * Theme.gap }
        spacing: 4

        CurrencyIcon { id: m_CI; anchors.verticalCenter: parent.verticalCenter; size: 28 }
        Label { id: m_labPrice; anchors.verticalCenter: parent.verticalCenter; role: Label.Heading }
    }
    Rectangle {
        id: m_imgRecommend

        anchors { top: parent.top; right: parent.right; topMargin: -10; rightMargin: -6 }
        width: m_labRecommend.implicitWidth + 24
        height: 30
        radius: 15
        color: Theme.red
        rotation: 6

        Label { id: m_labRecommend; anchors.centerIn: parent; size: 16; color: "white" }
    }
}
