import Kit

HBox {
    property alias action: _button.action

    Layout.fillWidth: false
    spacing: 2

    Script { type: "PrivacyBoard" }
    CheckBox { id: _button; textKey: "ConsentAccept"; action: "OnToggleAgree" }
    Link { textKey: "ConsentTerms"; action: "OnClickService" }
    Label { textKey: "ConsentAnd" }
    Link { textKey: "ConsentPrivacy"; action: "OnClickPrivacy" }
}
