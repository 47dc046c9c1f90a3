import Kit

// A ring that pulses around the control to click, with a pointing hand.
Item {
    id: finger

    width: 120
    height: 120

    Rectangle {
        anchors.centerIn: parent
        width: 96
        height: 96
        radius: 48
        color: "transparent"
        border { width: 6; color: Theme.highlight }

        IdleMotion { id: motion; shown: finger.visible; round: 900 }
        SequentialAnimation on scale {
            running: motion.running
            loops: Animation.Infinite

            NumberAnimation { from: 0.9; to: 1.15; duration: 450; easing.type: Easing.InOutSine }
            NumberAnimation { from: 1.15; to: 0.9; duration: 450; easing.type: Easing.InOutSine }
        }
    }
    Sprite { x: 64; y: 60; size: 56; sprite: "👆" }
}
