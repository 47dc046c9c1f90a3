import Kit
import "../Widgets"

// One day of the month's awards.
Slab {
    id: item

    implicitWidth: 124
    implicitHeight: 196
    radius: 22
    rimmed: true
    color: today.visible ? Theme.highlight : Theme.row

    Script {
        type: "UISignedinItem"
        set: ({ m_labDay: day, m_imgIcon: icon, m_imgCheck: taken, m_imgMask: mask, m_labCount: count, m_labName: name, m_CI: currency, m_labCost: cost, m_btnCheck: makeUp, m_imgToday: today })
    }
    Label { id: day; anchors.horizontalCenter: parent.horizontalCenter; y: 10; role: Label.Strong; color: today.visible ? Theme.orange : Theme.ink }
    Sprite { id: icon; anchors.horizontalCenter: parent.horizontalCenter; y: 38; size: 60 }
    Tag { id: count; anchors { right: icon.right; bottom: icon.bottom; margins: -12 } visible: icon.visible }
    // Below the count, which overhangs the icon.
    Label { id: name; anchors { horizontalCenter: parent.horizontalCenter; top: count.bottom; topMargin: 4 } width: parent.width - 12; size: 14; centered: true; shrink: true; color: Theme.muted }
    Rectangle { id: mask; anchors { fill: parent; margins: 2 } radius: 20; color: "#99fffaf0"; visible: false }
    Sprite { id: taken; anchors.centerIn: icon; size: 44; sprite: "✅"; visible: false }
    Sprite { id: today; anchors { right: parent.right; top: parent.top; margins: 6 } size: 22; sprite: "⭐"; visible: false }
    Button {
        id: makeUp

        objectName: "makeUp"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
        implicitWidth: 104
        small: true
        action: "OnClickCheck"

        HBox {
            anchors.centerIn: parent

            CurrencyIcon { id: currency; size: 20 }
            Label { id: cost; role: Label.Strong; color: "white"; size: 16 }
        }
    }
}
