import Kit

// A line of the room's small list: "name : text".
Item {
    width: parent ? parent.width : 400
    implicitHeight: text.height

    Script { type: "InRoomSimpleChatItem" }
    Label { id: text; width: parent.width; role: Label.Caption; wrap: true }
}
