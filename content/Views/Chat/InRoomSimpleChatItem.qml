import Kit

// A line of the room's small list: "name : text". The name has a label of its own, so that one written from right to
// left keeps to its place at the start and to one line, and never turns the text around.
Item {
    width: parent ? parent.width : 400
    implicitHeight: Math.max(speaker.height, text.height)

    Script { type: "InRoomSimpleChatItem" }
    Label { id: speaker; width: Math.min(implicitWidth, parent.width / 2); role: Label.Caption }
    Label { id: text; x: speaker.width; width: parent.width - x; role: Label.Caption; wrap: true }
}
