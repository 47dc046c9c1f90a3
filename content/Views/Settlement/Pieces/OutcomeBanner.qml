import Kit

Banner {
    property bool won: true

    anchors.horizontalCenter: parent.horizontalCenter
    color: won ? Theme.orange : Theme.violet
    textKey: won ? "ResultWon" : "ResultLost"
    captionData: Script { type: "TextGradient"; set: ({ vertexGradient: Theme.shiningTitle }) }

    NumberAnimation on scale { running: visible; from: 0.3; to: 1; duration: 450; easing.type: Easing.OutBack }
}
