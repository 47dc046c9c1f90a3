import Kit
import "Pieces"

Dialog {
    titleKey: "BindAccount"
    panelWidth: 600

    Script { type: "UIBindPhoneNumberView" }
    Label { textKey: "BindAccountWhy"; wrap: true }
    PhoneForm { id: m_form }
    Button { id: submit; Layout.minimumWidth: 260; textKey: "Confirm"; primary: true; action: "OnClickBind" }
}
