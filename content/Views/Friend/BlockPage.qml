import Kit

VBox {
    Script { type: "UIBlockPage" }
    RecyclingList { id: m_listAdapter; row: "Views/Friend/BlockItem"; emptyIcon: "🕊️"; emptyKey: "FriendNoBlocks" }
}
