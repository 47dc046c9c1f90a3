import Kit

// Lies on a tile whose feature is still shut, and says what opens it.
Item {
    property alias text: hint.text

    anchors.fill: parent

    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -14 }
        width: line.width + 28
        height: 36
        radius: 18
        color: Theme.ink

        Row {
            id: line

            anchors.centerIn: parent
            spacing: 6

            Sprite { anchors.verticalCenter: parent.verticalCenter; size: 20; sprite: "🔒" }
            Label { id: hint; size: 17; color: "white" }
        }
    }
}
