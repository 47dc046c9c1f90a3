import Kit
import "Pieces"

VBox {
    Script { type: "UIExpectAddFriendPage" }
    PlayerList { id: m_listAdapter; row: "Views/Friend/FriendItem"; emptyIcon: "📭"; emptyKey: "NoFriendReq" }
}
