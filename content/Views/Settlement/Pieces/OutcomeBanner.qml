import Kit

Banner {
    property bool won: true
    property bool byLeaving: false

    anchors.horizontalCenter: parent.horizontalCenter
    width: Math.min(implicitWidth, parent.width)  // a long caption shrinks to its column
    color: won ? Theme.orange : Theme.violet
    textKey: !won ? "ResultLost" : byLeaving ? "ResultWonByLeaving" : "ResultWon"
    captionData: Script { type: "TextGradient"; set: ({ vertexGradient: Theme.shiningTitle }) }

    NumberAnimation on scale { running: visible; from: 0.3; to: 1; duration: 450; easing.type: Easing.OutBack }
}
