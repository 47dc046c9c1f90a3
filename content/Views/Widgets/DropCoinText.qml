import Kit

Label {
    id: m_labText

    Script { type: "UIDropCoinText" }
}
