import Kit
import "Pieces"

PlayerRow {
    Script { type: "UIBlockItem" }
}
