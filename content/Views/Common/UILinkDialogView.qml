import Kit

// A page handed to the browser, with its address to copy where no browser opens it.
Dialog {
    panelWidth: 720
    closesOnScrim: true

    Script { type: "UILinkDialogView" }
    Label { Layout.fillWidth: true; textKey: "LinkOpensHint"; wrap: true; centered: true }
    HBox {
        Layout.alignment: Qt.AlignHCenter
        spacing: 2 * Theme.gap

        Label { id: m_labUrl; objectName: "url"; Layout.maximumWidth: 520; role: Label.Strong; color: Theme.orange; wrap: true }
        Button { objectName: "copy"; icon: "📋"; textKey: "LinkCopy"; action: "OnClickCopy" }
    }
}
