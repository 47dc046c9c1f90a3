import Kit

LoginPanel {
    titleKey: "Register"

    Script { type: "UIRegistPhoneAccountPnl" }
    Label { textKey: "RegisterHint"; role: Label.Caption; wrap: true }
    PhoneForm { id: m_form; phoneKey: "NameOrPhone" }
    Consent { id: _privacyBoard }
    Button { id: submit; Layout.minimumWidth: 260; textKey: "Register"; primary: true; action: "OnClickRegist" }
}
