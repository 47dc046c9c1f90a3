import Kit
import "Pieces"

Dialog {
    property bool signedIn: false

    titleKey: signedIn ? "BindAccount" : "LoginAccount"
    closeAction: "OnClickClose"
    closeButton.visible: signedIn
    panelWidth: 600

    Script { type: "UILogin3RDView" }
    VBox {
        id: m_btnsLogin

        // In the order of the account types.
        Button { id: byDefault; Layout.fillWidth: true; primary: true; action: "OnClickDefault" }
        Button { Layout.fillWidth: true; textKey: "Google"; action: "LoginOrBind"; argument: "Google" }
        Button { Layout.fillWidth: true; textKey: "Apple"; action: "LoginOrBind"; argument: "Apple" }
        Button { Layout.fillWidth: true; textKey: "Facebook"; action: "LoginOrBind"; argument: "Facebook" }
        Button { Layout.fillWidth: true; textKey: "Tavix"; icon: "💬"; action: "LoginOrBind"; argument: "Tavix" }
        Button { Layout.fillWidth: true; textKey: "Pellor"; icon: "💳"; action: "LoginOrBind"; argument: "Pellor" }
        Button { Layout.fillWidth: true; textKey: "MobileNumber"; icon: "📱"; action: "OnClickMobile" }
    }
    Consent { id: _privacyBoard; action: "OnClickPrivacypolicies" }
}
