import Kit
import "Pieces"

// A line of the player's own: head on the right, the bubble in blue.
ChatLine {
    mine: true

    Script { type: "ChatMessageItem" }
}
