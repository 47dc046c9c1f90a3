import Kit

// A soft light that breathes behind something precious, with turning rays if it is a prize. It comes to rest when left
// alone, unless it tells the player something: then `settles` is false.
Item {
    id: glow

    property color color: Theme.gold
    property bool rays: false
    property alias settles: _motion.settles
    property real phase: 0

    implicitWidth: 200
    implicitHeight: 200

    // A round ends where it began: twelve rays turned by 30 degrees look the same.
    IdleMotion { id: _motion; shown: glow.visible; round: _spin.duration }
    NumberAnimation on phase { id: _spin; running: _motion.running; from: 0; to: 1; duration: 2000; loops: Animation.Infinite }

    Sprite { anchors.fill: parent; visible: glow.rays; sprite: "Kit/Effects/Rays.svg"; color: glow.color; rotation: 30 * glow.phase }
    Sprite { anchors.fill: parent; sprite: "Kit/Effects/Light.svg"; color: glow.color; scale: 0.9 + 0.08 * Math.sin(2 * Math.PI * glow.phase) }
}
