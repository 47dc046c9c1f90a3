import Kit

// A chest on the points' track: it glows once its points are reached and until it is opened.
Clickable {
    id: marker

    readonly property bool opened: reached.visible && !glow.visible

    width: 56
    height: 80
    y: -26
    action: "OnClick"

    Script { type: "UISilderHandle" }
    Script { type: "UIMissionAward"; set: ({ m_Effects: [glow], isGot: reached }) }
    Item { id: reached; visible: false }
    Glow { id: glow; anchors.centerIn: chest; width: 76; height: 76; visible: false }
    Sprite { id: chest; anchors.horizontalCenter: parent.horizontalCenter; size: 44; sprite: "🎁"; opacity: marker.opened ? 0.55 : 1 }
    Sprite { anchors { right: chest.right; bottom: chest.bottom; margins: -6 } size: 22; visible: marker.opened; sprite: "✅" }
    Tag { id: m_labCount; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } color: reached.visible ? Theme.green : Theme.violet }
}
