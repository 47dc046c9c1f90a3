import Kit

LoginPanel {
    titleKey: "LoginTypes"
    closeAction: ""

    Script { type: "UILoginTypesPnl" }
    Label { textKey: "LoginWelcome"; role: Label.Strong }
    Button { id: byPhone; Layout.fillWidth: true; textKey: "MobileNumber"; icon: "📱"; primary: true; action: "OnClickPhoneLogin" }
    Button { id: byTavix; Layout.fillWidth: true; textKey: "Tavix"; icon: "💬"; action: "OnClickTavixLogin" }
    Button { id: byPellor; Layout.fillWidth: true; textKey: "Pellor"; icon: "💳"; action: "OnClickPellorLogin" }
}
