import Kit

// The player's own invite code, how many have used it, and what each number of friends brings.
Dialog {
    titleKey: "InviteTitle"
    panelWidth: 720

    Script { type: "UIShareView" }
    Label { Layout.fillWidth: true; textKey: "InviteHint"; wrap: true; centered: true }
    HBox {
        Layout.alignment: Qt.AlignHCenter
        spacing: 2 * Theme.gap

        Label { textKey: "InviteMyCode"; role: Label.Strong }
        Label { id: m_labInviteCode; objectName: "code"; role: Label.Heading; color: Theme.orange }
        Button { objectName: "copy"; icon: "📋"; textKey: "InviteCopy"; action: "OnClickCopy" }
    }
    HBox {
        Layout.alignment: Qt.AlignHCenter

        Label { textKey: "InviteCount"; role: Label.Strong }
        Label { id: m_labCount; objectName: "count"; role: Label.Heading; color: Theme.green }
    }
    ScrollView {
        Layout.fillWidth: true
        Layout.preferredHeight: 316

        VBox { id: m_AwardItemRoot; width: parent.width; spacing: Theme.gap; property string row: "Views/Invite/PFBShareAward" }
    }
    Button { objectName: "useCode"; Layout.alignment: Qt.AlignHCenter; textKey: "InviteUseCode"; action: "OnClickUse" }
}
