import Kit

// A box on the week's bar, which opens once that many day missions are done.
Clickable {
    id: box

    property bool last: false

    width: 76
    height: 104
    y: -36
    action: "OnClick"

    Script { type: "UISilderHandle" }
    Script {
        type: "UIDay7AwardBox"
        set: ({ m_isLastAward: box.last, m_imgTake: taken, m_labDay: threshold, m_FinishEffect: glow, m_Icon: icon, m_labCount: count })
    }
    Glow { id: glow; anchors.centerIn: chest; width: 96; height: 96; visible: false }
    Sprite { id: chest; anchors.horizontalCenter: parent.horizontalCenter; size: box.last ? 64 : 52; sprite: box.last ? "🏆" : "🎁"; opacity: taken.visible ? 0.55 : 1 }
    Sprite { id: icon; anchors { right: chest.right; bottom: chest.bottom; margins: -10 } size: 28 }
    Sprite { id: taken; anchors { left: chest.left; bottom: chest.bottom; margins: -6 } size: 24; visible: false; sprite: "✅" }
    Label { id: count; anchors { horizontalCenter: parent.horizontalCenter; top: chest.bottom } size: 14; color: Theme.muted }
    Tag { id: threshold; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
}
