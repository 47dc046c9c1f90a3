import Kit

// The rows of a chat list, newest at the bottom. A page's script binds it as its list adapter.
RecyclingList {
    row: "Views/Chat/ChatMessageRow"
    spacing: Theme.gap
    emptyIcon: "💬"
    emptyKey: "ChatNoLines"
}
