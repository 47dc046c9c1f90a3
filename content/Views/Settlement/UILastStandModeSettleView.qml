import Kit
import "../Widgets"
import "Pieces"

PersonalScreen {
    listsAllPlayers: false

    data: Script { type: "UILastStandModeSettleView" }
    DivisionLine {
        Label { textKey: "StarLevelExp"; color: Theme.muted }
        Label { id: _score; role: Label.Title; color: Theme.orange; Script { type: "TextGradient"; set: ({ vertexGradient: Theme.goldNumber }) } }
    }
    ListRow {
        Label { id: _scoreLevel; Layout.preferredWidth: 130; centered: true; size: 96; color: Theme.orange; Script { type: "TextGradient"; set: ({ vertexGradient: Theme.goldNumber }) } }
        GridLayout {
            columns: 2
            rowSpacing: 0

            Label { Layout.preferredWidth: 220; textKey: "ResultCombo"; color: Theme.muted }
            ScoreLevelInfo { id: _comboLevelInfo }
            Label { textKey: "ResultSurvived"; color: Theme.muted }
            ScoreLevelInfo { id: _survivalLevelInfo }
            Label { textKey: "ResultDefeated"; color: Theme.muted }
            ScoreLevelInfo { id: _defeatLevelInfo }
        }
    }
    HBox {
        Flow { id: _honors; property Component row: HonorMedal { explained: false } Layout.fillWidth: true; spacing: 6 }
        Button { objectName: "honours"; small: true; color: Theme.paper; textKey: "WatchFightHonor"; action: "OnClickHonorIndroduce" }
    }
    ScrollView {
        Layout.preferredHeight: 52
        horizontal: true

        Row {
            id: _attackerList

            property Component row: HBox {
                spacing: Theme.gap

                Script { type: "UIHurtMePlayerInfo" }
                PlayerHeadIcon { id: _headIcon; size: 48; canClick: true }
                Label { id: _nickname }
                Label { id: _attackCount; role: Label.Caption }
            }

            spacing: Theme.margin
        }
    }
}
