import Kit

// The activities open now, one tab each.
Screen {
    titleKey: "ActiveTitle"

    Script { type: "UIActiveView" }
    HBox {
        id: m_ActiveRoot

        property string row: "Views/Active/PFBActiveItem"

        Layout.alignment: Qt.AlignHCenter

        ToggleGroup { id: m_tabGroup }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        VBox {
            id: m_pnlNormal

            anchors.fill: parent

            HBox {
                Layout.fillWidth: true
                spacing: 2 * Theme.gap

                Sprite { id: m_imgTitle; size: 120 }
                VBox {
                    Layout.fillWidth: true

                    Label { id: m_labTitle; Layout.fillWidth: true; role: Label.Heading; wrap: true }
                    Label { id: m_labTime; Layout.fillWidth: true; role: Label.Caption; color: Theme.orange }
                    Label { id: m_labRule; Layout.fillWidth: true; wrap: true }
                }
            }
            ScrollView {
                Layout.fillWidth: true
                Layout.fillHeight: true

                VBox { id: m_MissionRoot; width: parent.width; spacing: Theme.gap; property string row: "Views/Active/PFBActiveMissionItem" }
            }
        }
        EmptyState { id: m_empty; anchors.centerIn: parent; icon: "🎪"; textKey: "ActiveNone" }
        Clickable {
            id: m_pnlSpecial

            anchors.fill: parent
            action: "OnClickSpecialItem"

            Sprite { id: m_imgSpecial; anchors.centerIn: parent; size: 320 }
        }
    }
}
