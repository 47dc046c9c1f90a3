import Kit

// Lies over a feature's entry while the mission that opens it runs: a lock in the corner, and a press shows how far the
// mission has come.
Clickable {
    property alias lock: badge

    anchors.fill: parent
    z: 2

    Rectangle {
        id: badge

        anchors { right: parent.right; top: parent.top; margins: -8 }
        width: 30
        height: 30
        radius: 15
        color: Theme.ink
        border { width: 2; color: "white" }

        Sprite { anchors.centerIn: parent; size: 16; sprite: "🔒" }
    }
}
