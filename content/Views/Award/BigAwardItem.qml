import Kit

Toggle {
    id: item

    implicitWidth: 184
    implicitHeight: 212

    Script { type: "UIBigAwardItem" }
    Rectangle {
        anchors.fill: parent
        radius: 28
        color: item.checked ? Theme.highlight : Theme.row
        border { width: item.checked ? 4 : 0; color: Theme.orange }
    }
    Sprite { id: m_imgIcon; anchors.horizontalCenter: parent.horizontalCenter; y: 24; size: 124 }
    Sprite { id: m_imgIsTimeliness; x: 12; y: 12; visible: false; size: 32; sprite: "⏰" }
    Label { id: m_labName; x: 8; y: 164; width: parent.width - 16; centered: true; shrink: true }
}
