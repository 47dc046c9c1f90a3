import Kit

// One award of an achievement: it glows while it can be taken, and is ticked once taken.
Button {
    implicitWidth: 76
    implicitHeight: 76
    color: m_Effect.visible ? Theme.highlight : Theme.paper
    action: "OnClick"

    Script { type: "UIAchivAward" }
    Sprite { id: m_imgIcon; anchors.centerIn: parent; anchors.verticalCenterOffset: -6; size: 40 }
    Label { id: m_labCount; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 } size: 16 }
    RedDot { id: m_Effect; visible: false }
    Rectangle {
        id: m_Check

        anchors.fill: parent
        visible: false
        radius: 20
        color: "#99ffffff"

        Glyph { anchors.centerIn: parent; sign: Glyph.Check; size: 30; color: Theme.green }
    }
}
