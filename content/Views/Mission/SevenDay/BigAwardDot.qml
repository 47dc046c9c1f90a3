import Kit

// One place of the grand prizes' showcase.
Toggle {
    implicitWidth: 28
    implicitHeight: 28

    Rectangle {
        anchors.centerIn: parent
        width: parent.checked ? 14 : 10
        height: width
        radius: width / 2
        color: parent.checked ? Theme.orange : Theme.lip
    }
}
