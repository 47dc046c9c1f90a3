import Kit
import "../Widgets"

Dialog {
    titleKey: "BoardPickerTitle"
    formType: "NormalUp"  // its details open the leaderboards above it
    panelWidth: 800

    Script { type: "UISelectMapGridView" }
    HBox {
        Layout.fillWidth: true
        spacing: Theme.margin
        z: 1

        VBox {
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignTop

            Dropdown { id: m_ddMaps; Layout.preferredWidth: 280; z: 1; action: "OnGridChange" }
            Rectangle {
                implicitWidth: 280
                implicitHeight: 210
                radius: 24
                color: Theme.board

                Sprite { id: m_imgPreview; anchors.centerIn: parent; size: 130 }
            }
        }
        EmptyState { id: m_pnlHint; Layout.fillWidth: true; icon: "⏱️"; textKey: "BoardNoRecordsWithProps" }
        VBox {
            id: _raceNode

            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop

            Tabs {
                Tab { id: m_togWeek; textKey: "BoardThisWeek"; checked: true; selectAction: "AskForRace" }
                Tab { objectName: "allTime"; textKey: "BoardAllTime"; selectAction: "AskForRace" }
            }
            ListRow {
                id: m_pnlInfo

                Layout.preferredHeight: 130

                HeadIcon { id: m_HeadIcon }
                PlayerSexIcon { id: m_sex }
                Label { id: m_labName; Layout.fillWidth: true }
                Label { id: m_labTime; role: Label.Strong; color: Theme.orange }
            }
            ListRow {
                id: m_pnlNull

                Layout.preferredHeight: 130

                Label { Layout.fillWidth: true; centered: true; color: Theme.muted; textKey: "BoardNoRecord" }
            }
            ListRow {
                Layout.preferredHeight: 72

                Label { Layout.fillWidth: true; textKey: "BoardYourBest" }
                Label { id: m_labFast; role: Label.Strong }
                Button { objectName: "details"; small: true; textKey: "BoardDetails"; action: "OnClickDetails" }
            }
        }
    }
    Label { id: m_labHelp; Layout.fillWidth: true; role: Label.Caption; wrap: true; centered: true }
    Button { objectName: "done"; textKey: "BoardDone"; primary: true; action: "OnClickClose" }
}
