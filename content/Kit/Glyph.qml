import Kit

// The few signs that controls need, drawn as strokes.
Item {
    id: glyph

    enum Sign { Cross, Plus, Minus, Check, Previous, Next, Up, Down }

    property int sign: Glyph.Cross
    property real size: 24
    property color color: "white"
    readonly property real thickness: Math.max(size / 4.2, 3)

    // For each sign, its strokes: centre x, centre y and length as shares of the size, and the angle.
    readonly property var strokes: [
        [[0.5, 0.5, 1.25, 45], [0.5, 0.5, 1.25, -45]],
        [[0.5, 0.5, 1.1, 0], [0.5, 0.5, 1.1, 90]],
        [[0.5, 0.5, 1.1, 0]],
        [[0.24, 0.64, 0.6, 45], [0.64, 0.5, 1, -45]],
        [[0.45, 0.3, 0.8, -45], [0.45, 0.7, 0.8, 45]],
        [[0.55, 0.3, 0.8, 45], [0.55, 0.7, 0.8, -45]],
        [[0.3, 0.45, 0.8, -45], [0.7, 0.45, 0.8, 45]],
        [[0.3, 0.55, 0.8, 45], [0.7, 0.55, 0.8, -45]]
    ]

    implicitWidth: size
    implicitHeight: size

    Repeater {
        model: glyph.strokes[glyph.sign]

        Rectangle {
            x: glyph.size * modelData[0] - width / 2
            y: glyph.size * modelData[1] - height / 2
            width: glyph.size * modelData[2]
            height: glyph.thickness
            rotation: modelData[3]
            radius: height / 2
            color: glyph.color
        }
    }
}
