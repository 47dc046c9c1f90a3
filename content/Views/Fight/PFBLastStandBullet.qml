import Kit

Sprite {
    property int level: 0
    sprite: ["🟡", "🔥", "☄️"][level]
    size: 30 + 10 * level

    Script { type: "AutoFreeResource"; set: ({ WaitSeconds: 0.5 }) }
}
