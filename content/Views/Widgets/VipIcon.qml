import Kit

Rectangle {
    id: badge

    property int tier: 0
    property real size: 22

    implicitWidth: line.width + size * 0.5
    implicitHeight: size
    radius: size / 2
    color: [Theme.violet, Theme.blue, Theme.red][tier]

    Script { type: "UIVIPIcon" }
    Row {
        id: line

        anchors.centerIn: parent
        spacing: 2

        Sprite { anchors.verticalCenter: parent.verticalCenter; sprite: "👑"; size: badge.size * 0.7 }
        Label { id: m_labLevel; anchors.verticalCenter: parent.verticalCenter; size: Math.max(13, badge.size * 0.72); color: "white" }
    }
}
