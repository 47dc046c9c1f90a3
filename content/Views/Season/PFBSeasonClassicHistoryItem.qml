import Kit
import "Pieces"

// One fight of a ranked season, which knocks nobody out.
FightRow {
    kills: false

    Script { type: "UISeasonClassicHistoryItem"; set: ({ m_TextColor: [Theme.green, Theme.red] }) }
}
