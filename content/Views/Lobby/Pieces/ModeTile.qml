import Kit

// A large button for one way to play: a picture over its name and a line about it.
Button {
    id: tile

    property alias picture: art.sprite
    property alias titleKey: title.textKey
    property alias captionKey: caption.textKey
    property real pictureSize: 92

    implicitWidth: 226
    implicitHeight: 212
    radius: 28

    Column {
        anchors.centerIn: parent
        width: parent.width - 24
        spacing: 2

        Item {
            width: parent.width
            height: tile.pictureSize + 12

            Sprite {
                id: art

                anchors.horizontalCenter: parent.horizontalCenter
                size: tile.pictureSize
                scale: tile.hovered ? 1.08 : 1

                Behavior on scale { NumberAnimation { duration: Theme.quick } }
            }
        }
        Label { id: title; width: parent.width; role: Label.Heading; centered: true; shrink: true; color: "white"; shadow: Theme.lipOf(tile.color) }
        Label { id: caption; width: parent.width; height: tile.height > 260 ? 44 : implicitHeight; size: 17; centered: true; wrap: true; color: Qt.darker(tile.color, 3.2) }
    }
}
