import Kit

Pill {
    property bool urgent: false
    implicitWidth: 116
    icon: "⏱️"
    color: urgent ? Theme.red : Theme.glass

    Script { type: "EndCountdown" }
}
