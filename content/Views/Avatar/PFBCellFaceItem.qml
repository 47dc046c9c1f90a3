import Kit

// A cell face owned: its icon and name, how long it lasts, and a check on the one in use.
Toggle {
    id: item

    width: parent ? parent.width : 420
    implicitHeight: 84
    action: "OnClickItem"

    Script { type: "UICellFaceItem"; set: ({ m_Toggle: item }) }
    Rectangle { anchors.fill: parent; radius: 18; color: item.checked ? Theme.highlight : item.hovered ? Theme.well : Theme.row }
    Sprite { id: m_imgIcon; x: 14; anchors.verticalCenter: parent.verticalCenter; size: 56 }
    Column {
        x: 86
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - 64
        spacing: 2

        Label { id: m_labName; width: parent.width; role: Label.Strong }
        Label { id: m_labTime; width: parent.width; role: Label.Caption; color: Theme.muted }
    }
    Sprite { id: m_imgCheck; anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter; sprite: "✅"; size: 32; visible: false }
}
