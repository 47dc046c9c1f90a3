import Kit
import "Pieces"
import "../Widgets"

RankRow {
    Script { type: "UIRankDivisionItem" }
    DivisionIcon { id: m_divsionIcon; size: 48 }
    VBox {
        Layout.preferredWidth: 130
        spacing: 2

        DivisionLabel { id: m_labDivsion; role: Label.Strong }
        DivisionStar { id: m_divisionStar; size: 18 }
    }
    Label { id: m_labWinReate; Layout.preferredWidth: 64; color: Theme.muted }
}
