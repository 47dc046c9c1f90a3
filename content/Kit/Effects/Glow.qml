import Kit

// A soft light that breathes behind something precious, with turning rays if it is a prize.
Item {
    id: glow

    property color color: Theme.gold
    property bool rays: false
    property real phase: 0

    implicitWidth: 200
    implicitHeight: 200

    NumberAnimation on phase { running: glow.visible; from: 0; to: 1; duration: 2000; loops: Animation.Infinite }

    Sprite { anchors.fill: parent; visible: glow.rays; sprite: "Kit/Effects/Rays.svg"; color: glow.color; rotation: 30 * glow.phase }
    Sprite { anchors.fill: parent; sprite: "Kit/Effects/Light.svg"; color: glow.color; scale: 0.9 + 0.08 * Math.sin(2 * Math.PI * glow.phase) }
}
