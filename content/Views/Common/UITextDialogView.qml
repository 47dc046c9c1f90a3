import Kit

Dialog {
    panelWidth: 780
    closesOnScrim: true

    Script { type: "UITextDialogView" }
    ScrollView {
        id: m_page

        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(Math.max(m_labText.implicitHeight, 120), 480)

        Label { id: m_labText; width: parent.width - Theme.gap; wrap: true; markup: true; lineHeight: 1.15 }
    }
}
