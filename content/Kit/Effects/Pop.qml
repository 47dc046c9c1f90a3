import Kit

// A flash, a ring and sparks that burst from its centre each time it becomes visible.
Item {
    id: pop

    property color color: Theme.gold
    property string spark: "Kit/Effects/Spark.svg"  // any sprite; set `color` to white for one with colours of its own
    property int count: 8
    property int duration: 450
    property real progress: 1
    readonly property real spread: 1 - Math.pow(1 - progress, 3)

    implicitWidth: 120
    implicitHeight: 120
    opacity: Math.min(1, 2.5 * (1 - progress))

    NumberAnimation on progress { running: pop.visible; from: 0; to: 1; duration: pop.duration }

    Sprite { anchors.fill: parent; sprite: "Kit/Effects/Light.svg"; scale: 0.5 + pop.spread / 2; opacity: 1 - pop.spread }
    Sprite { anchors.fill: parent; sprite: "Kit/Effects/Ring.svg"; color: pop.color; scale: 0.2 + 0.6 * pop.spread; opacity: 1 - pop.progress }
    Repeater {
        model: pop.count

        Sprite {
            readonly property real angle: 2 * Math.PI * (index + 0.3) / pop.count
            readonly property real reach: (index % 2 ? 0.38 : 0.5) * pop.spread

            x: pop.width * (0.5 + reach * Math.cos(angle)) - width / 2
            y: pop.height * (0.5 + reach * Math.sin(angle)) - height / 2
            size: pop.width * (index % 2 ? 0.16 : 0.24)
            sprite: pop.spark
            color: pop.color
            rotation: 90 * pop.progress
            scale: 1 - pop.progress * pop.progress
        }
    }
}
