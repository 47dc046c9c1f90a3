import Kit
import "Pieces"

RankRow {
    Script { type: "UIRankPVEStarItem" }
    Sprite { sprite: "⭐"; size: 28 }
    Label { id: m_labText; Layout.preferredWidth: 80; role: Label.Strong; color: Theme.orange }
}
