import Kit

// The season in a corner of the lobby and the room: its level, the way to the next node, three missions and the pass.
Clickable {
    id: widget

    property bool open: false
    property bool compact: false  // the level and its bar alone, where there is no room for the missions

    objectName: "seasonWidget"
    implicitWidth: compact ? 260 : 296
    implicitHeight: open ? card.implicitHeight : 0
    action: "OnClickSeason"

    Script { type: "UISeasonAwardMissionView"; set: ({ m_TimerInterval: 1000 }) }
    Panel {
        id: card

        width: parent.width
        visible: widget.open
        padding: Theme.gap
        spacing: 6

        HBox {
            Layout.fillWidth: true
            spacing: Theme.gap

            Sprite { size: 34; sprite: "SpriteAtlas/Common/SeasonBox" }
            Label { id: m_Level; role: Label.Strong; color: Theme.violet }
            ProgressBar { id: m_Slider; Layout.fillWidth: true; height: 12 }
            IconButton { id: m_BuyVip; objectName: "seasonVip"; size: 44; icon: "👑"; action: "OnClickVIP" }
        }
        VBox { id: m_Root; Layout.fillWidth: true; visible: !widget.compact; spacing: 4; property string row: "Views/Season/PFBSeasonAwardMissionItem" }
    }
}
