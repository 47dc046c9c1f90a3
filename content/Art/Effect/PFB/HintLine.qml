import Kit

// The path that a hint points out.
Polyline {
    id: line
    property int tier: 0
    property real phase: 0

    glow: Qt.alpha(Theme.green, 0.6)
    thickness: 5
    opacity: (0.7 + 0.3 * Math.cos(6 * Math.PI * phase)) * Math.min(1, 5 * (1 - phase))

    NumberAnimation on phase { running: line.visible; from: 0; to: 1; duration: 1500 }
    Script { type: "AutoFreeResource"; set: ({ WaitSeconds: 1.5 }) }
}
