import Kit

// A knob that slides to the right when it is on, with its caption beside it.
Toggle {
    id: toggle

    implicitWidth: text ? caption.x + caption.implicitWidth : track.width
    implicitHeight: 44
    opacity: interactable ? 1 : 0.5

    Rectangle {
        id: track

        anchors.verticalCenter: parent.verticalCenter
        width: 68
        height: 36
        radius: 18
        color: Qt.darker(toggle.checked ? Theme.green : Theme.lip, toggle.hovered ? 1.06 : 1)

        Rectangle {
            x: toggle.checked ? 36 : 4
            y: 4
            width: 28
            height: 28
            radius: 14
            scale: toggle.pressed ? 0.88 : 1

            Behavior on x { NumberAnimation { duration: Theme.quick } }
        }
    }
    Label { id: caption; x: 78; width: Math.max(toggle.width - x, 0); height: toggle.height; text: toggle.text }
}
