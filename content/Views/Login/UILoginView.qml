import Kit
import "Pieces"

View {
    formType: "PopUp"  // the choice of accounts opens it

    Script { type: "UILoginView" }
    Backdrop {}
    SignInPanel { id: _phoneLoginPnl }
    RegisterPanel { id: _phoneRegisterPnl }
    ResetPanel { id: _forgetPwdPnl }
}
