import Kit

// What coming back each day brings.
Dialog {
    titleKey: "LoginAwardTitle"
    panelWidth: 560

    Script { type: "UIBaseView" }
    Sprite { size: 96; sprite: "🌞" }
    Label { Layout.fillWidth: true; textKey: "LoginAwardHint"; wrap: true; centered: true }
}
