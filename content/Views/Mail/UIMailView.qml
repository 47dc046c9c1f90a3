import Kit

Dialog {
    titleKey: "MailTitle"
    formType: "NormalUp"
    panelWidth: 1040
    panelHeight: 620

    Script { type: "UIMailView" }
    ToggleGroup { id: m_selection; visible: false }
    HBox {
        id: mailPage

        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.margin

        VBox {
            Layout.fillWidth: false
            Layout.preferredWidth: 430
            Layout.maximumWidth: 430
            Layout.fillHeight: true

            ScrollView {
                VBox { id: _mailTitleList; width: parent.width; spacing: Theme.gap; property string row: "Views/Mail/MailTitleItem" }
            }
            EmptyState { id: m_empty; icon: "📪"; textKey: "NoMail"; Layout.fillHeight: true }
            Button { id: m_btnDelete; objectName: "deleteMarked"; Layout.alignment: Qt.AlignHCenter; color: Theme.red; icon: "🗑️"; textKey: "MailDeleteMarked"; action: "OnClickDelete" }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: 24
            color: Theme.row

            VBox {
                id: m_DetailPanel

                anchors { fill: parent; margins: Theme.margin }
                spacing: 2 * Theme.gap

                Script { type: "UIMailDetailPanel" }
                Label { id: _title; Layout.fillWidth: true; role: Label.Heading; wrap: true }
                Label { id: _labTimeout; role: Label.Caption; color: Theme.orange }
                ScrollView {
                    Label { id: _content; width: parent.width; wrap: true }
                }
                HBox { id: _awardItemParent; Layout.alignment: Qt.AlignHCenter; spacing: 2 * Theme.gap; property string row: "Views/Award/PFBAwardItem" }
                HBox {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 2 * Theme.gap

                    Button { id: m_btnDeleteOne; objectName: "deleteShown"; icon: "🗑️"; textKey: "MailDelete"; action: "OnClickDelete" }
                    Button { id: _takeBtn; primary: true; textKey: "MailTake"; action: "OnClickTakeAttachments" }
                }
            }
        }
    }
}
