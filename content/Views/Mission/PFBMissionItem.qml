import Kit
import "../Award"

// A mission: what to do, how far it has come, what it pays and the way to do or claim it.
ListRow {
    id: row

    property int look: 1  // 0 finished, 1 to do, 2 taken

    highlighted: look === 0
    opacity: look === 2 ? 0.7 : 1

    Script { type: "UIMissionItem"; set: ({ m_btnAwards: [award0, award1, award2], m_BtnTextColors: [Theme.orange, Theme.ink, Theme.muted] }) }
    VBox {
        Layout.fillWidth: true
        spacing: 4

        Label { id: m_labDesc; Layout.fillWidth: true; role: Label.Strong; elide: Text.ElideRight }
        HBox {
            Layout.fillWidth: true

            ProgressBar { id: m_Slider; Layout.fillWidth: true; height: 14 }
            Label { id: m_labCount; role: Label.Caption; markup: true }
        }
    }
    HBox {
        spacing: Theme.gap

        PFBAwardItem { id: award0; size: 60 }
        PFBAwardItem { id: award1; size: 60 }
        PFBAwardItem { id: award2; size: 60 }
    }
    Item {
        Layout.preferredWidth: 150
        Layout.preferredHeight: 52

        Button { id: m_btnTake; anchors.fill: parent; action: "OnClickTake"; primary: row.look === 0 }
        Label { id: m_labState; anchors.centerIn: parent; visible: !m_btnTake.visible; role: Label.Strong }
        RedDot { id: m_imgHint; visible: false }
    }
}
