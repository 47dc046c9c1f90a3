import Kit

Clickable {
    id: cell

    property real size: 80

    implicitWidth: size
    implicitHeight: size + (m_labName.visible ? 28 : 0)
    action: "OnClick"

    Script { type: "UIAwardItem" }
    Rectangle {
        width: cell.size
        height: cell.size
        radius: cell.size * 0.22
        color: Theme.row
        border { width: 2; color: Theme.well }

        Sparkle { id: m_Effect; anchors.fill: parent; visible: false; starSize: 20 }
        Sprite { id: m_imgIcon; anchors.centerIn: parent; size: cell.size * 0.64 }
        Sprite { id: m_imgIsTimeliness; x: -4; y: -4; visible: false; size: cell.size * 0.3; sprite: "⏰" }
        Tag { id: m_labCount; anchors { right: parent.right; bottom: parent.bottom; margins: -3 } visible: text !== ""; size: Math.max(15, cell.size / 6) }
    }
    Label { id: m_labName; x: -6; y: cell.size + 6; width: cell.size + 12; size: 16; centered: true; shrink: true }
}
