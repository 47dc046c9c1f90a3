import Kit

// A slot of a suit, small, for a screen where the carry bag shares its room: the card worn there, a plus or a lock.
Clickable {
    id: slot

    implicitWidth: 58
    implicitHeight: 62
    action: "OnClick"

    Script { type: "UICardCarryItem" }
    Slab {
        anchors.fill: parent
        color: slot.hovered ? Theme.highlight : Theme.row
        radius: 14
        lip: 4
        scale: slot.pressed ? 0.96 : 1
    }
    Item { id: m_Effect; visible: false }
    Rectangle { id: m_Ani; anchors { fill: parent; margins: -3 } radius: 16; color: "transparent"; border { width: 3; color: Theme.orange } }
    Sprite { id: m_imgIcon; anchors { top: parent.top; topMargin: 3; horizontalCenter: parent.horizontalCenter } size: 36 }
    Label {
        id: m_labCardName

        anchors { bottom: parent.bottom; bottomMargin: 6; horizontalCenter: parent.horizontalCenter }
        width: parent.width - 6
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        size: 11

        Script { type: "UICardName"; set: ({ m_labName: m_labCardName }) }
    }
}
