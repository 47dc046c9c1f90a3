import Kit

Dialog {
    titleKey: "MailTitle"
    panelWidth: 620

    Script { type: "UIReadMailView" }
    Label { id: _content; Layout.fillWidth: true; wrap: true }
    HBox { id: _awardItemParent; spacing: 2 * Theme.gap; property string row: "Views/Award/PFBAwardItem" }
    Button { id: _takeBtn; primary: true; textKey: "MailTake"; action: "OnClickTakeAttachments" }
}
