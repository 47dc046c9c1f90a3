import Kit
import "Pieces"

View {
    formType: "PopUp"  // the choice of accounts opens it

    Script { type: "UILoginView" }
    Backdrop {}
    // Apart from the backdrop, because a closed panel goes behind its siblings.
    Item {
        anchors.fill: parent

        LoginTypesPanel { id: _loginTypesPnl }
        SignInPanel { id: _phoneLoginPnl }
        RegisterPanel { id: _phoneRegisterPnl }
        ResetPanel { id: _forgetPwdPnl }
    }
}
