import Kit
import "Pieces"

RankRow {
    placed: false
    front: [
        Label { id: m_LabMap; Layout.preferredWidth: 170; role: Label.Strong },
        Label { id: m_labSpeed; Layout.preferredWidth: 130; color: Theme.orange }
    ]

    Script { type: "UIRankSpeedItem" }
}
