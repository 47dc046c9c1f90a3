import Kit

// A band of light that sweeps over its parent again and again.
Item {
    id: light

    property bool flowing: true

    anchors { fill: parent; margins: 6 }
    clip: true

    Script { type: "SetFlowTexMaterial" }
    Rectangle {
        id: band

        visible: light.flowing
        y: -light.height / 2
        width: 18
        height: 2 * light.height
        rotation: 20
        color: "#66ffffff"

        SequentialAnimation on x {
            running: band.visible
            loops: Animation.Infinite

            NumberAnimation { from: -light.height; to: light.width + light.height; duration: 800 }
            PauseAnimation { duration: 1200 }
        }
    }
}
