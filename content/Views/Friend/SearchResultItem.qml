import Kit
import "Pieces"

PlayerRow {
    Script { type: "UIFriendSearchResultItem"; set: ({ _labAdd: _btnSend }) }
    Label { id: _labTag; color: Theme.violet }
    Button { id: _btnSend; small: true; action: "OnClickAdd" }
}
