import Kit

// One slot of a suit: the card worn there, a plus for an open slot, or a lock.
Clickable {
    id: slot

    implicitWidth: 88
    implicitHeight: 112
    action: "OnClick"

    Script { type: "UICardCarryItem" }
    Glow { id: m_Effect; anchors.centerIn: parent; width: 116; height: 116; color: Theme.highlight }
    Slab {
        anchors.fill: parent
        color: slot.hovered ? Theme.highlight : Theme.row
        scale: slot.pressed ? 0.96 : 1
    }
    Rectangle {
        id: m_Ani

        anchors { fill: parent; margins: -4 }
        radius: 24
        color: "transparent"
        border { width: 4; color: Theme.orange }

        SequentialAnimation on opacity {
            running: m_Ani.visible
            loops: 3
            NumberAnimation { from: 1; to: 0.3; duration: 400 }
            NumberAnimation { from: 0.3; to: 1; duration: 400 }
        }
    }
    Sprite { id: m_imgIcon; anchors { top: parent.top; topMargin: 8; horizontalCenter: parent.horizontalCenter } size: 60 }
    Label {
        id: m_labCardName

        anchors { bottom: parent.bottom; bottomMargin: 12; horizontalCenter: parent.horizontalCenter }
        width: parent.width - 10
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        role: Label.Caption

        Script { type: "UICardName"; set: ({ m_labName: m_labCardName }) }
    }
}
