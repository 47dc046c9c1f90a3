import Kit

Label {
    id: m_labText

    role: Label.Caption

    Script { type: "PlayerOnlineState" }
}
