import Kit

// A season mission in the lobby's corner.
Clickable {
    id: row

    property bool done: false
    property bool finished: false

    Layout.fillWidth: true
    implicitHeight: 46
    action: "OnClickMission"

    Script { type: "UISeasonAwardMissionItem" }
    Rectangle { anchors.fill: parent; radius: 12; color: row.finished ? Theme.highlight : row.done ? Theme.well : Theme.row }
    Label { id: m_labDescribe; x: 10; y: 4; width: parent.width - 84; size: 16; role: Label.Strong; elide: Text.ElideRight }
    ProgressBar { id: m_Slider; x: 10; y: 28; width: parent.width - 140; height: 8 }
    Label { id: m_labCount; anchors { right: points.left; rightMargin: 8; verticalCenter: m_Slider.verticalCenter } size: 14; color: Theme.muted }
    Row {
        id: points

        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        spacing: 2

        Sprite { size: 22; sprite: "SpriteAtlas/Common/SeasonPoint" }
        Label { id: m_Point; size: 16; role: Label.Strong }
    }
}
