import Kit
import "Pieces"

Row {
    id: stars

    property bool isSelf: false
    property real size: 28
    property alias color: m_labKingStars.color

    Script { type: "DivisionStar"; set: ({ m_bIsSelf: stars.isSelf, currentDivisionStarsSlider: m_pnlStars }) }
    Row {
        id: m_pnlStars

        spacing: 4

        StarBar { size: stars.size }
        StarBar { size: stars.size }
        StarBar { size: stars.size }
    }
    Row {
        id: m_pnlKingStars

        visible: false
        spacing: 6

        Sprite { size: stars.size; sprite: "🌟" }
        Label { id: m_labKingStars; height: stars.size; size: stars.size * 0.72 }
    }
}
