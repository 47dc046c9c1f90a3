import Kit

ListRow {
    action: "OnClickJoinRoom"

    Script { type: "UIRoomItem" }
    Label { id: _id; color: Theme.muted }
    Label { id: _mapName; Layout.fillWidth: true; role: Label.Strong }
    Label { id: _member }
}
