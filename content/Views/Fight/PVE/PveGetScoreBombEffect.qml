import Kit

// The bomb that the score has just earned, shaking over the tile where it was earned.
Item {
    width: 90
    height: 90

    Script { type: "PveGetScoreBombEffect"; set: ({ _tweenDuration: 1.2 }) }
    Glow { anchors.centerIn: parent; width: 180; height: 180; color: Theme.orange; rays: true }
    Sprite { id: _icon; anchors.fill: parent }
}
