import Kit

// Lights while a VIP award waits.
RedDot {
    Script { type: "UIVIPHint"; set: ({ m_TimerInterval: 2000 }) }
}
