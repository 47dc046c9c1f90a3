import Kit

// The chat's shortcut: its latest lines in small, on glass; a tap opens the chat.
Clickable {
    id: frame

    property int page: 0  // as the chat view numbers its pages

    implicitWidth: 400
    implicitHeight: 64
    action: "OnClick"

    Script { type: "ChatThumbFrame"; set: ({ chatType: frame.page }) }
    Rectangle { anchors.fill: parent; radius: 18; color: Theme.glass }
    Label {
        id: bubble

        x: 14
        anchors.verticalCenter: parent.verticalCenter
        text: "💬"
        size: 26

        Script { type: "UINewChatHint"; set: ({ mark: newChatDot }) }
        RedDot { id: newChatDot; visible: false }
    }
    Column {
        id: messageList

        property string row: "Views/Chat/ThumbChatMessageItem"

        x: 56
        width: parent.width - x - 14
        anchors.verticalCenter: parent.verticalCenter

        Script { type: "ThumbChatMessageList"; set: ({ limits: 2, flags: 47, rows: messageList, showMsgTypeMark: false }) }
    }
    Label { id: hint; x: 56; width: parent.width - x - 14; anchors.verticalCenter: parent.verticalCenter; textKey: "ChatWaitingForLines"; size: 16; color: "white" }
}
