import Kit

// A pooled effect, drawn for one cell. `progress` runs from 0 to 1, and then it frees itself.
Item {
    id: effect
    property real seconds: 0.8
    property real progress: 0
    width: 66
    height: 66
    opacity: Math.min(1, 5 * (1 - progress))

    // From 0 to 1 while `progress` goes from one mark to the other.
    function during(from, to) { return Math.max(0, Math.min(1, (progress - from) / (to - from))) }

    NumberAnimation on progress { running: effect.visible; from: 0; to: 1; duration: 1000 * effect.seconds }
    Script { type: "AutoFreeResource"; set: ({ WaitSeconds: effect.seconds }) }
}
