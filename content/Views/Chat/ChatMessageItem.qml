import Kit
import "Pieces"

// A line of another player: head on the left, then name and bubble.
ChatLine {
    Script { type: "ChatMessageItem" }
}
