import Kit

// A bar with a knob that the player drags.
ProgressBar {
    id: slider

    property string action
    property Item target
    property alias interactable: area.interactable

    implicitHeight: 44
    thickness: 14
    inset: 16
    color: interactable ? Theme.blue : Theme.disabled
    grip: area

    Slab {
        x: slider.track.width * slider.share
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 35
        lip: 3
        color: "white"
        scale: area.interactable && area.hovered ? 1.1 : 1

        Rectangle { anchors.centerIn: parent; width: 14; height: 14; radius: 7; color: slider.color }
    }
    PointerArea { id: area; anchors.fill: parent }
}
