import Kit

// A chapter's scenery, and a dotted trail through the `Section`s that are its children.
Item {
    id: map

    default property alias sections: stops.data
    property alias scenery: land.sprite
    property color sky
    property color horizon
    property color trail: "white"

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: map.sky }
            GradientStop { position: 0.6; color: map.horizon }
        }
    }
    Sprite { id: land; anchors.fill: parent; fit: Sprite.Stretch }
    Fit {
        Item {
            anchors.centerIn: parent
            width: 1280
            height: 720

            Repeater {
                model: 24

                Rectangle {
                    readonly property var from: stops.children[Math.floor(index / 12)]?.at ?? Qt.point(0, 0)
                    readonly property var to: stops.children[Math.floor(index / 12) + 1]?.at ?? from
                    readonly property real share: index % 12 / 12

                    x: from.x + (to.x - from.x) * share - radius
                    y: from.y + (to.y - from.y) * (1 - Math.cos(Math.PI * share)) / 2 - radius
                    width: 16
                    height: 16
                    radius: 8
                    color: map.trail
                }
            }
            Item { id: stops; anchors.fill: parent }
        }
    }
}
