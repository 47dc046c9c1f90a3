import Kit

View {
    formType: "Top"
    freezesInput: false

    Script { type: "UIBubbleHintView" }
    UIBubbleHint { id: m_BubbleHint }
}
