import Kit

LoginPanel {
    titleKey: "Login"
    closeAction: ""

    Script { type: "UILoginByPhonePnl" }
    Label { textKey: "LoginWelcome"; role: Label.Strong }
    PhoneForm { id: m_form; phoneKey: "NameOrPhone"; passwordKey: "Password"; withCode: false; withRepeat: false }
    Consent { id: _privacyBoard }
    HBox {
        Button { id: _guestLoginBtn; Layout.fillWidth: true; Layout.preferredWidth: 1; textKey: "PlayAsGuest"; action: "OnClickLoginByGuest" }
        Button { id: signIn; Layout.fillWidth: true; Layout.preferredWidth: 1; textKey: "Login"; primary: true; action: "OnClickLogin" }
    }
    HBox {
        Link { id: toRegister; textKey: "Register"; action: "OnClickRegister" }
        Spacer {}
        Link { id: toReset; textKey: "ForgotPassword"; action: "OnClickForgetPwd" }
    }
    Link { id: m_otherWays; textKey: "OtherWaysToSignIn"; action: "OnClickClose" }
}
