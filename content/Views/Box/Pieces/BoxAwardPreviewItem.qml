import Kit

Slab {
    implicitWidth: 100
    implicitHeight: 96
    radius: 16
    color: Theme.row

    Script { type: "UIBoxAwardPreviewItem"; set: ({ m_displayName: name, m_Icon: icon }) }
    Sprite { id: icon; anchors.horizontalCenter: parent.horizontalCenter; y: 8; size: 48 }
    Label { id: name; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 } width: parent.width - 8; size: 14; centered: true; shrink: true }
}
