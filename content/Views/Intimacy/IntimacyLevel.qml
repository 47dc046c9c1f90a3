import Kit

// One level's mark along the bar: its threshold beneath, and a tap shows what it brings.
Toggle {
    id: mark

    width: 40
    height: 40
    y: -12

    Script { type: "UISilderHandle" }
    Rectangle { anchors.centerIn: parent; width: 28; height: 28; radius: 14; color: mark.checked ? Theme.red : "white"; border { width: 3; color: Theme.red } }
    Label { id: m_labLevelCount; anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom } size: 16; color: Theme.muted }
}
