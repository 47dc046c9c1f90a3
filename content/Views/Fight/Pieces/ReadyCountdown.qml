import Kit

// Lay it over the board.
Item {
    id: countdown
    property bool masked: false
    property int seconds: 0

    onSecondsChanged: beat.restart()

    Script { type: "FightingCountdown" }
    Rectangle { anchors.fill: parent; visible: countdown.masked; radius: 26; color: "#d82c2456" }
    Label {
        id: number
        anchors.centerIn: parent
        visible: countdown.seconds > 0
        text: countdown.seconds
        size: 200
        color: Theme.gold
        shadow: "#b06a00"

        NumberAnimation on scale { id: beat; running: false; from: 1.8; to: 1; duration: 350; easing.type: Easing.OutBack }
    }
}
