import Kit

// A row of a chat list; the code places in it the item view that its line asks for.
Item {
    property bool mine: false

    implicitHeight: holder.implicitHeight + Theme.gap

    Script { type: "ChatMessageItemAgent" }
    Column { id: holder; width: parent.width }
}
