import Kit
import "Pieces"

// The season's ranked fights, the newest first.
Screen {
    titleKey: "SeasonTabHistory"

    Script { type: "UISeasonHistoryView" }
    HBox {
        Layout.fillWidth: true

        Label { id: m_SeasonName; role: Label.Heading; color: Theme.violet }
        Spacer {}
        SeasonTabs {}
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        VBox {
            id: m_pnlLastStand

            anchors.fill: parent

            HistoryHeader { kills: true }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                ScrollView {
                    anchors.fill: parent

                    VBox { id: m_LastStandList; width: parent.width; spacing: Theme.gap; property string row: "Views/Season/PFBSeasonHistoryItem" }
                }
                EmptyState { id: m_NullDate; anchors.centerIn: parent; icon: "🕓"; textKey: "SeasonNoFights" }
            }
        }
        VBox {
            id: m_pnlClassic

            anchors.fill: parent

            HistoryHeader { kills: false }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                ScrollView {
                    anchors.fill: parent

                    VBox { id: m_ClassicList; width: parent.width; spacing: Theme.gap; property string row: "Views/Season/PFBSeasonClassicHistoryItem" }
                }
                EmptyState { id: m_ClassicNullDate; anchors.centerIn: parent; icon: "🕓"; textKey: "SeasonNoFights" }
            }
        }
    }
}
