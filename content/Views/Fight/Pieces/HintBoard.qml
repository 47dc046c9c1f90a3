import Kit

// The fight's hints. It sits on the board's upper edge, where it covers no piece.
Rectangle {
    id: board
    visible: false
    width: _text.implicitWidth + 40
    height: 34
    radius: 17
    color: Theme.ink
    border { width: 2; color: Theme.gold }

    NumberAnimation on scale { running: board.visible; from: 0.6; to: 1; duration: 200; easing.type: Easing.OutBack }
    Script { type: "FightSystemMsgBoard" }
    Label { id: _text; anchors.centerIn: parent; color: "white" }
}
