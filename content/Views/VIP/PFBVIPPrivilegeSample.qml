import Kit

// One privilege of the player's level; a tap names it.
Clickable {
    implicitWidth: 96
    implicitHeight: 96
    action: "OnClick"

    Script { type: "UIVIPPrivilegeSample"; set: ({ m_TimeDuration: 2000 }) }
    Slab { anchors.fill: parent; color: Theme.highlight; radius: 48 }
    Sprite { id: m_imgIcon; anchors.centerIn: parent; size: 56 }
}
