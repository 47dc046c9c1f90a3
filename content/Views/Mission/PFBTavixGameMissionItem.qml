import Kit
import "../Award"

// A mission of the game hall: what to do, what it pays, and the way to do or claim it.
ListRow {
    id: row

    property bool claimable: false

    Layout.fillWidth: true
    highlighted: claimable

    Script { type: "UITavixGameMissionItem"; set: ({ m_btnAwards: [award0, award1, award2] }) }
    Label { id: m_labDesc; Layout.fillWidth: true; role: Label.Strong; elide: Text.ElideRight }
    Clickable {
        objectName: "awards"
        implicitWidth: awards.implicitWidth
        implicitHeight: awards.implicitHeight
        action: "OnClickAward"

        HBox {
            id: awards

            spacing: Theme.gap

            PFBAwardItem { id: award0; size: 60; enabled: false }
            PFBAwardItem { id: award1; size: 60; enabled: false }
            PFBAwardItem { id: award2; size: 60; enabled: false }
        }
    }
    Item {
        Layout.preferredWidth: 150
        Layout.preferredHeight: 52

        Button { id: m_btnTake; objectName: "take"; anchors.fill: parent; action: "OnClickTake"; primary: row.claimable }
        Label { id: m_labState; anchors.centerIn: parent; visible: !m_btnTake.visible; role: Label.Strong; color: Theme.muted }
        RedDot { id: m_imgHint; visible: false }
    }
}
