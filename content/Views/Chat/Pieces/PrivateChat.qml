import Kit

// The friends page: the friends with open talks on the left, the chosen talk and its input on the right.
HBox {
    spacing: Theme.margin

    Script { type: "UIPrivateChat" }
    Item {
        Layout.preferredWidth: 300
        Layout.fillHeight: true

        ScrollView {
            id: friendsList

            anchors.fill: parent

            VBox { id: _friendRows; width: parent.width; spacing: Theme.gap; property string row: "Views/Chat/ChatFriendItem" }
        }
        EmptyState { id: noTalk; anchors.centerIn: parent; width: parent.width; icon: "🤝"; textKey: "ChatNoFriendTalks" }
    }
    VBox {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gap

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Item {
                id: messagesList

                anchors.fill: parent

                Script { type: "FriendChatChannelMessagesList"; set: ({ _chatMessagesListAdapter: friendRows }) }
                ChatRows { id: friendRows; anchors.fill: parent; emptyIcon: "💌"; emptyKey: "ChatPickFriend" }
            }
        }
        ChatInputBar { id: chatTextInput; Layout.fillWidth: true }
    }
}
