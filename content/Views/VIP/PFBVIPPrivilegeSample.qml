import Kit

// One privilege of the player's level, its icon over its name; a tap names it again in a bubble. One that the level
// lists but does not grant yet is dimmed, with the level that grants it.
Clickable {
    property bool locked: false

    implicitWidth: 160
    implicitHeight: 136
    action: "OnClick"

    Script { type: "UIVIPPrivilegeSample"; set: ({ m_TimeDuration: 2000 }) }
    Slab { id: disc; anchors.horizontalCenter: parent.horizontalCenter; width: 76; height: 76; color: parent.locked ? Theme.row : Theme.highlight; radius: 38 }
    Sprite { id: m_imgIcon; anchors.centerIn: disc; size: 46; opacity: parent.locked ? 0.4 : 1 }
    Tag { id: m_lock; anchors.centerIn: disc; visible: false; color: Theme.muted }
    Label {
        id: m_labTitle
        anchors { top: disc.bottom; topMargin: 6; left: parent.left; right: parent.right }
        role: Label.Caption
        color: parent.locked ? Theme.muted : Theme.ink
        wrap: true
        centered: true
        maximumLineCount: 2
    }
}
