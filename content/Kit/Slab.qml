import Kit

// The shape of everything: a rounded face over a darker lip and a soft shadow. Its children lie on the face.
Item {
    id: slab

    default property alias content: face.data
    property color color: Theme.paper
    property color lipColor: Theme.lipOf(color)
    property real radius: 20
    property real lip: 6
    property real sink: 0  // how far the face is pressed into the lip
    property bool glossy: !Theme.isLight(color)
    property bool rimmed: false  // so that paper shows on paper
    readonly property real corner: Math.min(radius, face.height / 2, width / 2)

    // The shadow, the lip and the gloss take no presses, so that a press does not look through them.
    Rectangle { y: 4; width: slab.width; height: slab.height; radius: slab.corner; color: Theme.shadow; enabled: false }
    Rectangle { y: slab.lip; width: slab.width; height: face.height; radius: slab.corner; color: slab.lipColor; enabled: false }
    Rectangle {
        id: face

        y: slab.sink
        width: slab.width
        height: slab.height - slab.lip
        radius: slab.corner
        color: slab.color
        border { width: slab.rimmed ? 2 : 0; color: Theme.row }

        // The gloss is a cap and a square gradient, because the software renderer leaves a rounded gradient ragged. The
        // gradient reaches a pixel into the cap, so that no seam shows between them when the canvas is scaled.
        Item {
            visible: slab.glossy && face.height > 2 * slab.corner + 8
            enabled: false
            width: face.width
            height: slab.corner
            clip: visible

            Rectangle { id: cap; width: face.width; height: face.height; radius: slab.corner; color: Qt.lighter(slab.color, 1.14) }
        }
        Rectangle {
            visible: cap.visible
            enabled: false
            y: slab.corner - 1
            width: face.width
            height: face.height - 2 * slab.corner + 1
            gradient: Gradient {
                GradientStop { position: 0; color: cap.color }
                GradientStop { position: 1; color: slab.color }
            }
        }
    }
}
