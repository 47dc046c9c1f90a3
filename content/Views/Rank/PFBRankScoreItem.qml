import Kit
import "Pieces"
import "../Widgets"

RankRow {
    Script { type: "UIRankScoreItem" }
    ScoreLevelLabel { id: m_labScoreLevel; Layout.preferredWidth: 120; color: Theme.muted }
    Label { id: m_LabScore; Layout.preferredWidth: 72; role: Label.Strong; color: Theme.orange }
    Label { id: m_labWinReate; Layout.preferredWidth: 56; color: Theme.muted }
}
