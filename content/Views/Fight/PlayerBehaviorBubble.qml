import Kit

// What a rival has just done, over their card.
Rectangle {
    id: bubble
    property alias text: _display.text
    width: 210
    height: 42
    radius: 21
    color: "white"
    border { width: 3; color: Theme.violet }

    NumberAnimation on scale { running: bubble.visible; from: 0; to: 1; duration: 150; easing.type: Easing.OutBack }
    Sprite { id: _image; x: 10; y: 6; size: 30 }
    Label { id: _display; anchors { fill: parent; leftMargin: 46; rightMargin: 12 } size: 18; shrink: true }
}
