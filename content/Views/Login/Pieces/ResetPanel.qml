import Kit

LoginPanel {
    titleKey: "ResetPassword"

    Script { type: "UIForgetPasswordPnl"; set: ({ _privacyBoard: null }) }
    PhoneForm { id: m_form }
    Button { id: submit; Layout.minimumWidth: 260; textKey: "Confirm"; primary: true; action: "OnClickResetPassword" }
}
