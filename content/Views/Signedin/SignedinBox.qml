import Kit

// An award for days signed in, at its day along the month's bar.
Item {
    id: box

    property var effects: []

    width: 84
    height: 112
    y: -40

    Script { type: "UISilderHandle" }
    Script {
        type: "UISignedinBox"
        set: ({ m_Sprites: ["✅", "🎁"], m_imgIcon: icon, m_labCount: days, m_Effects: box.effects, m_btnTake: take, m_imgBing: marker, m_sprsBing: ["⚪", "🟢"] })
    }
    Clickable {
        id: take

        anchors.fill: parent
        action: "OnClick"

        Glow { id: glow; anchors.centerIn: icon; width: 96; height: 96; visible: false }
        Sprite { id: icon; anchors.horizontalCenter: parent.horizontalCenter; size: 56 }
        Sprite { id: marker; anchors { horizontalCenter: parent.horizontalCenter; top: icon.bottom; topMargin: 2 } size: 18 }
        Tag { id: days; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
    }
    Component.onCompleted: if (effects.length === 0) effects = [glow, glow, glow, glow]
}
