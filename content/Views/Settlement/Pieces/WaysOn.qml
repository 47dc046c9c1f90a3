import Kit

// Where the player may go from a result.
HBox {
    id: ways

    required property Item view

    anchors { right: parent.right; bottom: parent.bottom }

    Button {
        id: _ShareBtn

        objectName: "shareResult"
        textKey: "ResultShare"
        icon: "📷"
        color: Theme.paper
        action: "OnClickShare"
        target: ways.view

        Script { type: "UIShareButton" }
    }
    Button { objectName: "replay"; textKey: "ResultReplay"; icon: "🎞️"; color: Theme.paper; action: "OnClickCheckVideo" }
    Button { objectName: "lobby"; textKey: "ResultToLobby"; action: "OnClickBackToLobby" }
    Button { objectName: "room"; visible: ways.view.inRoom; textKey: "ResultToRoom"; action: "OnClickBackToRoom" }
    Button { objectName: "again"; textKey: "ResultAgain"; primary: true; interactable: ways.view.canFightAgain; action: "OnClickFightAgain" }
}
