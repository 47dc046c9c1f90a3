import Kit

// The offer to watch the others race on, at the lower left of a full-screen result, beside its Continue.
Slab {
    anchors { left: parent.left; bottom: parent.bottom }
    visible: false
    width: line.implicitWidth + 2 * Theme.margin
    height: 60
    radius: 18

    data: Script { type: "WatchOffer" }
    WatchLine { id: line; anchors.centerIn: parent; visible: true }
}
