import Kit

// One cell of the emoji picker.
Clickable {
    implicitWidth: 64
    implicitHeight: 64
    action: "OnClick"

    Script { type: "EmojiItem" }
    Rectangle { anchors.fill: parent; radius: 14; color: parent.hovered ? Theme.highlight : "transparent" }
    Sprite { id: image; anchors.centerIn: parent; size: 48 }
}
