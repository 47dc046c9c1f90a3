import Kit

// Stars that twinkle all over its rectangle for a while after it is shown or the player acts.
Item {
    id: sparkle

    property color color: Theme.gold
    property int count: 6
    property real starSize: 28
    property real phase: 0

    implicitWidth: 120
    implicitHeight: 120

    IdleMotion { id: _motion; shown: sparkle.visible; round: _twinkle.duration }
    NumberAnimation on phase { id: _twinkle; running: _motion.running; from: 0; to: 1; duration: 1600; loops: Animation.Infinite }

    Repeater {
        model: sparkle.count

        Sprite {
            // Irrational steps scatter the stars evenly, and the same way every time.
            x: (index * 0.7549 + 0.15) % 1 * (sparkle.width - width)
            y: (index * 0.5698 + 0.1) % 1 * (sparkle.height - height)
            size: sparkle.starSize * (1 - index % 3 * 0.2)
            sprite: "Kit/Effects/Spark.svg"
            color: sparkle.color
            scale: Math.max(0, Math.sin(2 * Math.PI * (sparkle.phase + index / sparkle.count)))
        }
    }
}
