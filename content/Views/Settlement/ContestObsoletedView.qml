import Kit

Dialog {
    formType: "NormalUp"
    titleKey: "ResultKnockedOut"

    Script { type: "ContestObsoletedView" }
    Sprite { sprite: "🏁"; size: 110 }
    Label { id: _text; wrap: true; role: Label.Strong }
    Label { id: _tips; wrap: true; color: Theme.muted }
    HBox {
        Button { objectName: "lobby"; textKey: "ResultToLobby"; action: "OnClickLobby" }
        Button { textKey: "ResultNextContest"; primary: true; action: "OnClickRegisterNextRound" }
    }
}
