import Kit
import "../Login/Pieces"

Dialog {
    titleKey: "BindPhoneTitle"
    panelWidth: 600

    Script { type: "UIBindPhoneView" }
    Sprite { sprite: "🎁"; size: 96 }
    Label { textKey: "BindPhoneWhy"; wrap: true }
    PhoneForm { id: m_form; withPassword: false }
    Button { id: submit; Layout.minimumWidth: 260; textKey: "Confirm"; primary: true; action: "OnClickBindPhone" }
}
