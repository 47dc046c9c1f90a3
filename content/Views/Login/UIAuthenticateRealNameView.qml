import Kit

Dialog {
    titleKey: "RealNameTitle"
    panelWidth: 600

    Script { type: "UIAuthenticateRealNameView" }
    Label { textKey: "RealNameWhy"; wrap: true }
    TextField { id: _nameInputField; Layout.fillWidth: true; placeholderKey: "RealName" }
    TextField { id: _idCardInputField; Layout.fillWidth: true; placeholderKey: "IdCardNumber" }
    Button { id: submit; Layout.minimumWidth: 260; textKey: "Confirm"; primary: true; action: "OnClickComfirm" }
}
