import Kit

// Behind a division's badge when the player rises into it.
Item {
    width: 520
    height: 520
    z: -1

    Glow { anchors.centerIn: parent; width: 440; height: 440; rays: true }
    Pop { anchors.fill: parent; count: 16; duration: 900 }
    Sparkle { anchors.fill: parent; count: 8; starSize: 34 }
}
