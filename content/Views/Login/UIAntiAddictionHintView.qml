import Kit

Dialog {
    formType: "Top"
    titleKey: "PlayTimeTitle"
    closeAction: ""

    Script { type: "UIAntiAddictionHintView" }
    Sprite { sprite: "⏰"; size: 96 }
    Label { id: _descriptionText; role: Label.Strong; wrap: true }
    HBox {
        id: _remainingTime

        Layout.fillWidth: false

        Label { textKey: "PlayTimeLeft"; color: Theme.muted }
        Label { id: _remainingTimeText; role: Label.Strong; color: Theme.orange }
    }
    Button { id: confirm; Layout.minimumWidth: 180; textKey: "Confirm"; primary: true; action: "OnClickComfirm" }
}
