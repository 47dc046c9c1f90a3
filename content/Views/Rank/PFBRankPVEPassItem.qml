import Kit
import "Pieces"

RankRow {
    Script { type: "UIRankPVEPassItem" }
    Label { id: m_labText; Layout.preferredWidth: 200; role: Label.Strong; color: Theme.green }
}
