import Kit
import "../Widgets"
import "Pieces"

Button {
    id: tile

    readonly property bool locked: m_imgRankMask.visible

    objectName: "ranked"
    implicitWidth: 470
    implicitHeight: 192
    radius: 28
    color: locked ? "#9a8fb5" : Theme.orange
    action: "OnClick"

    Script { type: "RankModeEntry"; set: ({ m_labRanMaskText: m_imgRankMask }) }
    Column {
        x: 28
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Label { textKey: "GameModeCompetition"; role: Label.Title; color: "white"; shadow: Theme.lipOf(tile.color) }
        Label { id: _openTimeWindow; size: 18; color: Qt.darker(tile.color, 3.2) }
        Rectangle {
            width: standing.width + 28
            height: 42
            radius: 21
            color: Qt.alpha(Theme.ink, 0.55)

            Row {
                id: standing

                anchors.centerIn: parent
                spacing: 12

                DivisionStar { isSelf: true; color: "white" }
                DivisionLabel { isSelf: true; height: 28; color: "white" }
            }
        }
    }
    Rectangle {
        anchors { right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter }
        width: 146
        height: 146
        radius: 73
        color: "#fff3d9"

        DivisionIcon { anchors.centerIn: parent; isSelf: true; size: 112 }
    }
    LockCover { id: m_imgRankMask }
}
