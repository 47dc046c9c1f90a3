import Kit

Dialog {
    formType: "NormalUp"
    titleKey: "PveFailed"
    panelWidth: 560
    closeAction: ""

    Script { type: "UIPVEFailToPassLevelView" }
    Label { id: levelText; role: Label.Heading }
    Sprite { sprite: "💔"; size: 130 }
    Label { id: score; role: Label.Strong; color: Theme.muted }
    HBox {
        spacing: 16

        Button { objectName: "home"; textKey: "PveBackToMap"; action: "OnClickClose" }
        Button { objectName: "retry"; primary: true; textKey: "PveRetry"; action: "OnClickRetry" }
    }
}
