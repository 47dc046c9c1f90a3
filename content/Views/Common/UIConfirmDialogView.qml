import Kit

Dialog {
    formType: "Top"  // a question must be answerable whatever else is open
    titleKey: "HintTitle"
    closeAction: ""

    Script { type: "ConfirmDialogView" }
    Label { id: m_message; role: Label.Strong; wrap: true; Layout.minimumHeight: 88; verticalAlignment: Text.AlignVCenter }
    HBox {
        spacing: Theme.margin

        Button { id: m_cancel; Layout.minimumWidth: 180; action: "OnClickCancel" }
        Button { id: m_confirm; Layout.minimumWidth: 180; primary: true; action: "OnClickComfirm" }
    }
}
