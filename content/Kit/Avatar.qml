import Kit

// A picture on a disc with a white rim.
Rectangle {
    id: avatar

    property alias icon: picture.sprite
    property real size: 64

    implicitWidth: size
    implicitHeight: size
    radius: width / 2
    color: "#ffe9b8"
    border { width: Math.max(width / 24, 2); color: "white" }

    Sprite { id: picture; anchors.centerIn: parent; size: avatar.width * 0.64 }
}
