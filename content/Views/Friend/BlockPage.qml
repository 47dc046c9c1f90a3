import Kit
import "Pieces"

VBox {
    Script { type: "UIBlockPage" }
    PlayerList { id: m_listAdapter; row: "Views/Friend/BlockItem"; emptyIcon: "🕊️"; emptyKey: "FriendNoBlocks" }
}
