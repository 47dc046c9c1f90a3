import Kit

// The place on a board: a medal for the first three, the number beyond them.
Item {
    implicitWidth: 56
    implicitHeight: 48

    Script { type: "UIRankIndex"; set: ({ m_IconSprites: ["🥇", "🥈", "🥉"] }) }
    Sprite { id: m_Icon; anchors.centerIn: parent; size: 44; visible: false }
    Label { id: m_Text; anchors.centerIn: parent; role: Label.Strong; color: Theme.muted }
}
