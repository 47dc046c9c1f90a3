import Kit

Sprite {
    id: icon

    property bool isSelf: false

    size: 48

    Script { type: "ScoreIcon"; set: ({ m_bIsSelf: icon.isSelf }) }
}
