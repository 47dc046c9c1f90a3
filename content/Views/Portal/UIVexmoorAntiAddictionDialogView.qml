import Kit

Dialog {
    id: dialog

    panelWidth: 640

    Script { type: "UIVexmoorAntiAddictionDialogView"; set: ({ _title: dialog.titleBanner, _closeBtn: dialog.closeButton, _btns: [first, second, third] }) }
    Label { id: _content; Layout.fillWidth: true; wrap: true; centered: true }
    HBox {
        Layout.alignment: Qt.AlignHCenter

        Button { id: first; primary: true; action: "OnClick"; Script { type: "UIPCVexmoorAntiAddictionButton"; set: ({ _text: first }) } }
        Button { id: second; action: "OnClick"; Script { type: "UIPCVexmoorAntiAddictionButton"; set: ({ _text: second }) } }
        Button { id: third; action: "OnClick"; Script { type: "UIPCVexmoorAntiAddictionButton"; set: ({ _text: third }) } }
    }
}
