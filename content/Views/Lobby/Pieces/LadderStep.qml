import Kit

// One step of a ladder: pale until it is reached, and marked while the player stands on it.
Rectangle {
    id: step

    property bool reached: false
    property bool current: false

    radius: 24
    color: current ? Theme.highlight : Theme.row
    border { width: current ? 4 : 0; color: Theme.orange }

    Tag { anchors.horizontalCenter: parent.horizontalCenter; y: -10; visible: step.current; textKey: "GrowYouAreHere"; color: Theme.orange }
}
