import Kit

// The gift of one day signed in.
Clickable {
    id: item

    implicitWidth: 136
    implicitHeight: 184
    action: "OnClick"

    Script { type: "UIDay7SignItem"; set: ({ m_AwardIcon: icon, m_TextDay: day, m_AwardName: name, m_Count: count, m_IMGTaken: taken, m_Effect: glow }) }
    Rectangle {
        anchors.fill: parent
        radius: 22
        color: glow.visible ? Theme.highlight : Theme.row
        border { width: 2; color: Theme.lip }

        Label { id: day; anchors.horizontalCenter: parent.horizontalCenter; y: 10; role: Label.Strong; color: glow.visible ? Theme.orange : Theme.ink }
        Glow { id: glow; anchors.centerIn: icon; width: 96; height: 96; visible: false }
        Sprite { id: icon; anchors.horizontalCenter: parent.horizontalCenter; y: 46; size: 64 }
        Sprite { id: taken; anchors { right: icon.right; bottom: icon.bottom; margins: -8 } size: 28; visible: false; sprite: "✅" }
        Tag { id: count; anchors { right: icon.right; top: icon.top; margins: -8 } visible: text !== "" }
        Label { id: name; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 } width: parent.width - 12; size: 16; centered: true; shrink: true }
    }
}
