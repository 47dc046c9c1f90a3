import Kit

Sprite {
    id: icon

    property bool isSelf: false

    size: 64

    Script { type: "DivsionIcon"; set: ({ m_bIsSelf: icon.isSelf }) }
}
