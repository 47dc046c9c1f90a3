import Kit

// The row of counters and buttons across the top of a fight's screen; the board starts below it.
HBox {
    anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: 10 }
    height: 52
    spacing: 10
}
