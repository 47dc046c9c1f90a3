import Kit

// A notice in a chat list: "System: text", on a pale band.
Item {
    width: parent ? parent.width : 640
    implicitHeight: band.height

    Script { type: "WorldSystemNotifyMsgItem" }
    Rectangle {
        id: band

        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: text.height + 2 * Theme.gap
        radius: 12
        color: Theme.highlight

        Label { id: text; x: 2 * Theme.gap; y: Theme.gap; width: parent.width - 4 * Theme.gap; role: Label.Caption; wrap: true; color: Theme.ink }
    }
}
