import Kit
import "Pieces"

VBox {
    Script { type: "UIFriendPage" }
    PlayerList { id: m_listAdapter; row: "Views/Friend/FriendItem"; emptyIcon: "🤝"; emptyKey: "NoFriend" }
    Label { id: m_labFriendCount; Layout.alignment: Qt.AlignRight; color: Theme.muted }
}
