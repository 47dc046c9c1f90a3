import Kit

ListRow {
    id: row

    property bool reached: false

    highlighted: reached

    Script { type: "UILikeAwardItem" }
    Sprite { id: m_imgIcon; size: 64 }
    Label { id: m_labName; Layout.fillWidth: true; role: Label.Strong }
    Sprite { sprite: "👍"; size: 22 }
    Label { id: m_labLikeCount; Layout.preferredWidth: 48 }
    Rectangle {
        implicitWidth: Math.max(m_labState.implicitWidth + 32, 96)
        implicitHeight: 36
        radius: height / 2
        color: row.reached ? Theme.green : Theme.lip

        Label { id: m_labState; anchors.centerIn: parent; color: "white"; size: 16 }
    }
}
