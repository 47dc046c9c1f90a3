import Kit

// One line of a thumbnail list: the channel's mark and name, then "name : text", on one line.
Row {
    width: parent ? parent.width : 360
    spacing: 6

    Script { type: "ThumbChatMessageItem"; set: ({ privateMark: "💌", roomMark: "🏠", worldMark: "🌍" }) }
    Sprite { id: mark; size: 18; anchors.verticalCenter: parent.verticalCenter }
    Label { id: chatType; visible: text !== ""; size: 16; color: Theme.gold }
    Label { id: message; width: parent.width - x; size: 16; color: "white" }
}
