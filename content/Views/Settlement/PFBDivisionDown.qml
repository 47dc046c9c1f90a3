import Kit

// Behind a division's badge when the player falls into it.
Item {
    width: 420
    height: 420
    z: -1

    Glow { anchors.centerIn: parent; width: 360; height: 360; color: Theme.violet; opacity: 0.5 }
    Pop { anchors.fill: parent; count: 6; duration: 700; color: Theme.violet }
}
