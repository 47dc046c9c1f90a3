import Kit
import "Pieces"

RankRow {
    front: Label { id: m_labSpeed; Layout.preferredWidth: 160; role: Label.Strong; color: Theme.orange }

    Script { type: "UIRankSingleItem" }
}
