import Kit

// A square button with a picture, and its name on a tag that hangs below it.
Button {
    id: button

    property real size: 64
    property alias captionKey: tag.textKey
    property alias caption: tag.text

    implicitWidth: size
    implicitHeight: size + 4
    Layout.bottomMargin: tag.text ? tag.height : 0
    color: Theme.paper
    radius: size * 0.28
    iconSize: size * 0.58

    Tag {
        id: tag

        parent: button
        anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter }
        visible: text !== ""
        color: Theme.glass
    }
}
