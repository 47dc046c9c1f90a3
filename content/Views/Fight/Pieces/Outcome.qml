import Kit

// The word on the end of a fight. It springs in when it becomes visible.
Item {
    id: outcome
    property bool won: false
    anchors.centerIn: parent
    visible: false

    NumberAnimation on scale { running: outcome.visible; from: 0; to: 1; duration: 450; easing.type: Easing.OutBack }

    Glow { anchors.centerIn: parent; visible: outcome.won; width: 560; height: 560; rays: true }
    Sprite { x: -width / 2; y: -150; size: 130; sprite: outcome.won ? "🏆" : "🌧️" }
    Banner { x: -width / 2; y: -10; width: 380; textKey: outcome.won ? "FightWon" : "FightLost"; color: outcome.won ? Theme.orange : Theme.violet }
    Sparkle { anchors.centerIn: parent; visible: outcome.won; width: 600; height: 380; count: 14; starSize: 44 }
}
