import Kit

Sprite {
    id: m_AwardIcon

    size: 160

    Script { type: "AwardFashionItem" }
}
