import Kit

// One privilege of the player's level, its icon over its name; a tap names it again in a bubble.
Clickable {
    implicitWidth: 160
    implicitHeight: 136
    action: "OnClick"

    Script { type: "UIVIPPrivilegeSample"; set: ({ m_TimeDuration: 2000 }) }
    Slab { id: disc; anchors.horizontalCenter: parent.horizontalCenter; width: 76; height: 76; color: Theme.highlight; radius: 38 }
    Sprite { id: m_imgIcon; anchors.centerIn: disc; size: 46 }
    Label {
        id: m_labTitle
        anchors { top: disc.bottom; topMargin: 6; left: parent.left; right: parent.right }
        role: Label.Caption
        color: Theme.ink
        wrap: true
        centered: true
        maximumLineCount: 2
    }
}
