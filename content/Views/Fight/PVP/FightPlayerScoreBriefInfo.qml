import Kit
import "../../Widgets"

// It covers the player's card.
ListRow {
    anchors.fill: parent
    data: Script { type: "BaseFightPlayerScoreBriefInfo" }
    color: Theme.paper
    padding: 10
    spacing: Theme.gap

    HeadIcon { id: _headIcon; size: 54 }
    VBox {
        spacing: 0

        ScoreLevelLabel { Layout.fillWidth: true; size: 18 }
        Label { id: _winRate; role: Label.Caption }
        Label { id: _familyName; Layout.fillWidth: true; role: Label.Caption }
    }
    ScoreIcon {}
}
