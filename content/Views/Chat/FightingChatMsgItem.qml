import Kit

// A line of the fight chat's history.
Label {
    width: parent ? parent.width : 320
    size: 16
    wrap: true
}
