import Kit

// Sits on the upper right corner of its parent. It may carry a number.
Rectangle {
    property alias text: count.text

    anchors { right: parent.right; top: parent.top; margins: -5 }
    z: 1
    width: count.text ? Math.max(count.implicitWidth + 14, height) : height
    height: count.text ? 26 : 19
    radius: height / 2
    color: Theme.red
    border { width: 2; color: "white" }

    Label { id: count; anchors.centerIn: parent; size: 14; color: "white" }
}
