import Kit

VBox {
    id: form

    property alias phoneKey: _phone.placeholderKey
    property alias passwordKey: _password.placeholderKey
    property bool withCode: true
    property bool withPassword: true
    property bool withRepeat: withPassword

    spacing: 12

    Script { type: "PhoneForm" }
    TextField { id: _phone; Layout.fillWidth: true; placeholderKey: "MobileNumber" }
    HBox {
        visible: form.withCode

        TextField { id: _authcode; Layout.fillWidth: true; placeholderKey: "SmsCode" }
        Button { id: getCode; textKey: "GetSmsCode"; small: true; action: form.withCode ? "OnClickGetAuthcode" : "" }
    }
    TextField { id: _password; Layout.fillWidth: true; visible: form.withPassword; masked: true; placeholderKey: "InputPassword" }
    TextField { id: _confirmPwd; Layout.fillWidth: true; visible: form.withRepeat; masked: true; placeholderKey: "RepeatPassword" }
}
