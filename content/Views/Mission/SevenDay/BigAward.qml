import Kit

// The picture of one grand prize, which pops in while its dot is on.
Item {
    property Item shownBy
    property alias picture: big.sprite

    anchors.fill: parent
    visible: shownBy !== null && shownBy.checked

    Sprite {
        id: big

        anchors.centerIn: parent
        size: 56
        scale: parent.visible ? 1 : 0.6

        Behavior on scale { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutBack } }
    }
}
