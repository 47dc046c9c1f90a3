import Kit

Dialog {
    titleKey: "RenewTitle"
    panelWidth: 900
    align: Qt.AlignHCenter

    Script { type: "UIVIPRenewView" }
    Label { id: m_imgTimeOutBefore; textKey: "RenewBeforeHint"; role: Label.Strong; color: Theme.violet }
    Label { id: m_imgTimeOutAfter; textKey: "RenewAfterHint"; role: Label.Strong; color: Theme.red; visible: false }
    Row {
        id: m_ItemRoot

        property string row: "Views/VIP/PFBVIPRenewItem"

        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.margin
    }
    HBox {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.margin

        Label { id: m_labName; role: Label.Heading }
        Label { id: m_labCountDown; color: Theme.red }
    }
    HBox {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.margin

        Button { objectName: "viewMore"; textKey: "RenewViewMore"; action: "OnClickViewMore" }
        Button { objectName: "buy"; primary: true; textKey: "Buy"; action: "OnClickBuy" }
    }
}
