import Kit
import "../Widgets"

// One season that the player took part in: its figures, and the division reached in it.
Panel {
    id: entry

    Layout.fillWidth: true
    padding: Theme.gap

    Script { type: "UISeasonExperienceItem" }
    Toggle {
        id: m_Toggle

        Layout.fillWidth: true
        Layout.preferredHeight: 84
        action: "OnToggleValueChange"

        HBox {
            anchors.fill: parent
            spacing: Theme.margin

            DivisionIcon { id: m_DivsionIcon; size: 72 }
            VBox {
                Layout.fillWidth: true
                align: Qt.AlignLeft
                spacing: 2

                HBox {
                    spacing: Theme.gap

                    Label { id: m_SeasonName; role: Label.Heading }
                    Tag { id: m_Type; textKey: "SeasonModeOther" }
                }
                Label { id: m_SeasonDuration; role: Label.Caption; color: Theme.muted }
            }
            VBox {
                align: Qt.AlignRight
                spacing: 2

                DivisionLabel { id: m_DivisionLable; height: 28 }
                DivisionStar { id: m_Star }
            }
            Sprite { size: 28; sprite: m_Toggle.checked ? "🔼" : "🔽" }
        }
    }
    Grid {
        id: pnlDetails

        visible: false
        columns: 4
        columnSpacing: Theme.margin * 2
        rowSpacing: 4

        Label { textKey: "SeasonChampion"; color: Theme.muted } Label { id: m_ChampionTime; role: Label.Strong }
        Label { textKey: "SeasonWins"; color: Theme.muted } Label { id: m_WinTime; role: Label.Strong }
        Label { textKey: "SeasonBestCombo"; color: Theme.muted } Label { id: m_EliminatingMax; role: Label.Strong }
        Label { textKey: "SeasonCleared"; color: Theme.muted } Label { id: m_EliminatingAll; role: Label.Strong }
        Label { textKey: "SeasonBestKills"; color: Theme.muted } Label { id: m_BeatInOne; role: Label.Strong }
        Label { textKey: "SeasonKills"; color: Theme.muted } Label { id: m_BeatAll; role: Label.Strong }
        Label { textKey: "SeasonLongest"; color: Theme.muted } Label { id: m_SurvivalInOne; role: Label.Strong }
        Label { textKey: "SeasonPlayTime"; color: Theme.muted } Label { id: m_AllGameTime; role: Label.Strong }
    }
    Grid {
        id: pnlClassic

        visible: false
        columns: 4
        columnSpacing: Theme.margin * 2
        rowSpacing: 4

        Label { textKey: "SeasonMatches"; color: Theme.muted } Label { id: m_Finish; role: Label.Strong }
        Label { textKey: "SeasonWins"; color: Theme.muted } Label { id: m_WinTimeClassic; role: Label.Strong }
        Label { textKey: "SeasonBestCombo"; color: Theme.muted } Label { id: m_EliminatingMaxClassic; role: Label.Strong }
        Label { textKey: "SeasonCleared"; color: Theme.muted } Label { id: m_EliminatingAllClassic; role: Label.Strong }
        Label { textKey: "SeasonCards"; color: Theme.muted } Label { id: m_TotalUsePropsCount; role: Label.Strong }
        Label { textKey: "SeasonAttacks"; color: Theme.muted } Label { id: m_TotalUseAttackPropsCount; role: Label.Strong }
        Label { textKey: "SeasonFastest"; color: Theme.muted } Label { id: m_FastEraseSpeed; role: Label.Strong }
        Label { textKey: "SeasonAverage"; color: Theme.muted } Label { id: m_AverageSpeed; role: Label.Strong }
    }
}
