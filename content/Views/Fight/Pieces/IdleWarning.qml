import Kit

// The bar that warns of the idle time-out, at the foot of the board. It shows only when time is running short.
Item {
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
    width: 360
    height: 26
    opacity: _slider.share > 0 && _slider.share < 0.5 ? 1 : 0

    Script { type: "TraditionalPVPAFKTimeCountdown" }
    ProgressBar { id: _slider; anchors.fill: parent; color: Theme.red }
    Label { anchors.centerIn: parent; textKey: "FightIdleWarning"; size: 16 }
}
