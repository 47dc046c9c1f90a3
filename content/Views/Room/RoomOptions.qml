import Kit

HBox {
    Script { type: "UIRoomOptions" }
    Dropdown { id: _series }
    Dropdown { id: _chapter; action: "OnChapterChanged" }
    Dropdown { id: _mode }
}
