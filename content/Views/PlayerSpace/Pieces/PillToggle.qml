import Kit

// A toggle that reads as a button: blue when off, green when on, with its caption in a label of its own.
Toggle {
    id: pill

    default property alias content: line.data
    property string icon

    implicitWidth: Math.max(line.implicitWidth + 40, 150)
    implicitHeight: 52
    opacity: interactable ? 1 : 0.5

    Rectangle {
        anchors { fill: parent; topMargin: 4 }
        radius: 18
        color: Qt.darker(face.color, 1.25)
    }
    Rectangle {
        id: face

        anchors { fill: parent; bottomMargin: pill.pressed ? 1 : 4 }
        radius: 18
        color: pill.checked ? Theme.green : Theme.blue
        scale: pill.pressed ? 0.97 : 1
    }
    Row {
        id: line

        anchors.centerIn: face
        spacing: 6

        Sprite { sprite: pill.icon; size: 24; visible: pill.icon !== "" }
    }
}
