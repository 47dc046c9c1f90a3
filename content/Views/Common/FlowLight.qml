import Kit

// A band of light that sweeps over its parent again and again, for a while after it is shown or the player acts.
Item {
    id: light

    property bool flowing: true

    anchors { fill: parent; margins: 6 }
    clip: true

    Script { type: "SetFlowTexMaterial" }
    IdleMotion { id: _motion; shown: band.visible; round: 2000 }
    Rectangle {
        id: band

        visible: light.flowing
        y: -light.height / 2
        width: 18
        height: 2 * light.height
        rotation: 20
        color: "#66ffffff"

        SequentialAnimation on x {
            running: _motion.running
            loops: Animation.Infinite

            NumberAnimation { from: -light.height; to: light.width + light.height; duration: 800 }
            PauseAnimation { duration: 1200 }
        }
    }
}
