import Kit
import "../Widgets"

// One goods of a shop page: its picture, name and price, with the covers of a VIP lock and of a sold-out stock.
Toggle {
    id: m_tog

    implicitWidth: 176
    implicitHeight: 212
    action: "OnClick"

    Script { type: "UIGoodItem"; set: ({ m_NormalPriceColor: Theme.ink, m_NotEnoughPriceColor: Theme.red }) }
    Slab {
        anchors.fill: parent
        color: m_tog.checked ? Theme.highlight : m_tog.hovered ? Theme.well : Theme.row
        scale: m_tog.pressed ? 0.96 : 1
    }
    Column {
        anchors { top: parent.top; topMargin: 14; horizontalCenter: parent.horizontalCenter }
        spacing: 6

        Sprite { id: m_imgGoodsIcon; anchors.horizontalCenter: parent.horizontalCenter; size: 96 }
        Label {
            id: m_labName

            anchors.horizontalCenter: parent.horizontalCenter
            width: 156
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4

            CurrencyIcon { id: m_CI; anchors.verticalCenter: parent.verticalCenter; size: 26 }
            Label { id: m_labPrice; anchors.verticalCenter: parent.verticalCenter; role: Label.Strong }
        }
    }
    Rectangle {
        id: m_imgStockBG

        // Within the card: a long time left shrinks its letters rather than reach past the card's edge.
        anchors { top: parent.top; right: parent.right; margins: 8 }
        width: Math.min(m_labStockCount.implicitWidth + 20, parent.width - 16)
        height: 28
        radius: 14
        visible: false
        color: Theme.blue

        Label {
            id: m_labStockCount

            anchors.centerIn: parent
            width: parent.width - 20
            role: Label.Caption
            color: "white"
            centered: true
            shrink: true
        }
    }
    Rectangle {
        id: m_pnlVipLock

        anchors.fill: parent
        visible: false
        radius: 22
        color: "#99221a40"

        VipIcon { id: m_VipIcon; anchors.centerIn: parent; size: 30 }
    }
    Rectangle {
        id: m_imgBlock

        anchors.fill: parent
        visible: false
        radius: 22
        color: "#b3fffaf0"

        Label { anchors.centerIn: parent; role: Label.Heading; textKey: "ShopSoldOut"; color: Theme.muted; rotation: -12 }
    }
}
