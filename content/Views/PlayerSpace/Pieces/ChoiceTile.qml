import Kit

// A square choice of the head chooser, lit while it is chosen.
Toggle {
    id: tile

    default property alias content: face.data

    implicitWidth: 104
    implicitHeight: 104

    Rectangle {
        id: face

        anchors.fill: parent
        radius: 22
        color: tile.checked ? Theme.highlight : tile.hovered ? Theme.well : Theme.row
        border { width: tile.checked ? 4 : 0; color: Theme.orange }
        scale: tile.pressed ? 0.95 : 1
    }
}
