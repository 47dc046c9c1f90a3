import Kit

Dialog {
    titleKey: "InviteCodeTitle"
    panelWidth: 560

    Script { type: "UIShareUseCodeView" }
    Sprite { size: 96; sprite: "🤝" }
    VBox {
        id: m_pnlUseCode

        Layout.fillWidth: true

        Label { Layout.fillWidth: true; textKey: "InviteCodeHint"; wrap: true; centered: true }
        TextField { id: m_edtCode; Layout.fillWidth: true; limit: 16; placeholderKey: "InviteCodePlaceholder" }
        Button { objectName: "bind"; Layout.alignment: Qt.AlignHCenter; textKey: "InviteCodeBind"; primary: true; action: "OnClickBind" }
    }
    VBox {
        id: m_pnlUsed

        Layout.fillWidth: true

        Label { Layout.fillWidth: true; textKey: "InviteCodeUsed"; wrap: true; centered: true }
        HBox {
            Layout.alignment: Qt.AlignHCenter

            Label { textKey: "InvitedBy"; role: Label.Strong }
            Label { id: m_labBindCode; role: Label.Heading; color: Theme.orange }
        }
    }
}
