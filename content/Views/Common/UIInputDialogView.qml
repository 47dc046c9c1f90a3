import Kit

Dialog {
    Script { type: "UIInputDialogView" }
    Label { id: m_hint; visible: text !== ""; wrap: true }
    TextField { id: m_input; Layout.preferredWidth: 440; submitAction: "OnClickComfirm" }
    Button { id: confirm; Layout.minimumWidth: 180; Layout.topMargin: Theme.gap; textKey: "Confirm"; primary: true; action: "OnClickComfirm" }
}
