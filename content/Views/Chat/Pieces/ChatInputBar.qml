import Kit

// The line editor of a chat page: the field, the emoji button, the send button, and the emoji picker above them. The
// field stops at the longest line that the server takes.
Item {
    id: bar

    implicitHeight: line.implicitHeight

    Script { type: "ChatTextInput" }
    HBox {
        id: line

        anchors.fill: parent
        spacing: Theme.gap

        TextField { id: _input; Layout.fillWidth: true; limit: 80; placeholderKey: "ChatInputHint"; submitAction: "OnClickSend" }
        IconButton { objectName: "emoji"; size: 52; icon: "😊"; action: "OnClickEmoji" }
        Button { objectName: "send"; primary: true; textKey: "ChatSend"; action: "OnClickSend" }
    }
    EmojiPicker { id: emojiPopupFrame; x: bar.width - width; y: -height - Theme.gap; z: 5 }
}
