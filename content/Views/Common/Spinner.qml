import Kit

// A ring of dots that turns while it is visible.
Item {
    id: spinner

    property color color: "white"

    implicitWidth: 72
    implicitHeight: implicitWidth

    NumberAnimation on rotation { running: spinner.visible; from: 0; to: 360; duration: 1100; loops: Animation.Infinite }
    Repeater {
        model: 8

        Rectangle {
            x: spinner.width * (0.5 + 0.4 * Math.cos(index * Math.PI / 4)) - width / 2
            y: spinner.height * (0.5 + 0.4 * Math.sin(index * Math.PI / 4)) - width / 2
            width: spinner.width * (0.1 + 0.018 * index)
            height: width
            radius: width / 2
            color: spinner.color
            opacity: 0.3 + 0.1 * index
        }
    }
}
