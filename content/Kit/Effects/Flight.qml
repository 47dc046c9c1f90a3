import Kit

// A shining thing for `Tweens::Fly` to carry to a counter.
Item {
    id: flight

    property alias sprite: cargo.sprite
    property color color: Theme.gold

    implicitWidth: 40
    implicitHeight: 40

    Glow { anchors.centerIn: parent; width: 2.2 * flight.width; height: width; color: flight.color }
    Sprite { id: cargo; anchors.fill: parent; sprite: "⭐" }
    Sparkle { anchors { fill: parent; margins: -flight.width / 3 } count: 4; starSize: flight.width / 2; color: "white" }
}
