import Kit

VBox {
    Script { type: "UIExpectAddFriendPage" }
    RecyclingList { id: m_listAdapter; row: "Views/Friend/FriendItem"; emptyIcon: "📭"; emptyKey: "NoFriendReq" }
}
