import Kit
import "Pieces"

// A blocked player: a press anywhere on the row opens his card.
PlayerRow {
    action: "OnClickItem"

    Script { type: "UIBlockItem" }
}
