import Kit
import "Pieces"

// One fight of a last-stand season, with its knock-outs.
FightRow {
    id: row

    Script { type: "UISeasonHistoryItem"; set: ({ m_KillCount: row.killCount, m_TextColor: [Theme.green, Theme.red] }) }
}
