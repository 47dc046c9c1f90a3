import Kit

VBox {
    Script { type: "UIFriendPage" }
    RecyclingList { id: m_listAdapter; row: "Views/Friend/FriendItem"; emptyIcon: "🤝"; emptyKey: "NoFriend" }
    Label { id: m_labFriendCount; Layout.alignment: Qt.AlignRight; color: Theme.muted }
}
