import Kit

// A chest on the points' track: it glows once its points are reached and until it is opened.
Clickable {
    id: marker

    width: 64
    height: 96
    y: -32
    action: "OnClick"

    Script { type: "UISilderHandle" }
    Script { type: "UIMissionAward"; set: ({ m_Effects: [glow], isGot: opened }) }
    Glow { id: glow; anchors.centerIn: chest; width: 84; height: 84; visible: false }
    Sprite { id: chest; anchors.horizontalCenter: parent.horizontalCenter; size: 52; sprite: "🎁" }
    Sprite { id: opened; anchors { right: chest.right; bottom: chest.bottom; margins: -6 } size: 24; visible: false; sprite: "✅" }
    Tag { id: m_labCount; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
}
