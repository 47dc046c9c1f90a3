import Kit

// The line of a link, which flashes and fades. Its colour rises with the combo's tier.
Polyline {
    id: line
    property int tier: 0
    property real phase: 0

    glow: Qt.alpha([Theme.gold, "#ff8a3c", "#ff6ad5"][tier], 0.7)
    thickness: 7 + tier
    opacity: Math.min(1, 2.2 * (1 - phase))

    NumberAnimation on phase { running: line.visible; from: 0; to: 1; duration: 340 }
    Script { type: "AutoFreeResource"; set: ({ WaitSeconds: 0.36 }) }
}
