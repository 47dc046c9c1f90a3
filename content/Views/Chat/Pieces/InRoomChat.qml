import Kit

// The room's talk in small, with the way into the chat on the room's page. The button calls its view's `OnClickChat`.
Rectangle {
    implicitHeight: 160
    radius: 16
    color: Theme.row

    Item {
        id: roomChatList

        anchors { fill: parent; margins: Theme.gap; rightMargin: 64 }

        Script {
            type: "InRoomChatMessageList"
            set: ({ _chatMessagesListAdapter: roomChatRows, othersItemResPath: "Views/Chat/InRoomSimpleChatItem", selfItemResPath: "Views/Chat/InRoomSimpleChatItem", msgLimit: 30 })
        }
        ChatRows { id: roomChatRows; anchors.fill: parent; spacing: 2; emptyIcon: ""; emptyKey: "ChatRoomEmpty" }
    }
    IconButton {
        objectName: "chat"

        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        size: 48
        icon: "💬"
        action: "OnClickChat"
    }
}
