import Kit
import "../../Widgets"

// One player in a race. Its user adds the script.
Item {
    id: card
    property bool own: false
    property string allegiance: "solo"  // or "mate", "rival"
    property int team
    property int place
    property real share
    property int rankFrame: 0
    property bool completed: false
    property bool away: false
    property bool aimed: false
    // The player's own card is read as a whole, all the race: what lies over every view keeps off it.
    readonly property bool keptClear: own

    Slab {
        anchors.fill: parent
        lip: 5
        radius: 18
        glossy: false
        lipColor: Qt.darker(Qt.tint(color, "#60dcc39a"), 1.1)
        color: card.own ? Theme.highlight : card.allegiance === "mate" ? "#dcefff" : card.allegiance === "rival" ? "#ffe4e4" : Theme.paper
    }
    Rectangle {
        anchors { fill: parent; margins: -2 }
        visible: card.rankFrame > 0
        radius: 20
        color: "transparent"
        border { width: 4; color: card.rankFrame === 1 ? Theme.orange : Theme.violet }
    }
    HeadIcon { id: _headIcon; x: 10; y: 10; width: 54; height: 54 }
    Tag { x: 4; y: 48; text: card.team; size: 13; color: card.own ? Theme.orange : Theme.violet }
    NicknameLabel { id: _nicknameLabel; x: 74; y: card.own ? 12 : 5; width: card.width - x - 42; size: 18; shrink: card.own }
    Label { anchors { right: parent.right; rightMargin: 12; verticalCenter: _nicknameLabel.verticalCenter } text: "#" + card.place; size: 18; color: "#b9700a" }
    ProgressBar { objectName: "bar"; x: 74; y: card.own ? 44 : 30; width: card.width - x - 12; height: card.own ? 14 : 9; value: card.share }
    BuffIcons { x: card.own ? card.width - width - 8 : 4; y: card.own ? -22 : card.height - 44; z: 1 }
    Tag {
        anchors { centerIn: parent; horizontalCenterOffset: 30; verticalCenterOffset: 16 }
        z: 1
        visible: card.completed || card.away
        rotation: -8
        size: card.own ? 18 : 24
        textKey: card.away ? "FightPlayerAway" : "FightPlayerDone"
        color: card.away ? Theme.muted : Theme.green
    }
    // Where a bubble of what this player has just done stands, clear of the name and bar: over a rival's little board
    // below them, and above the player's own card, which has nothing below them.
    Item { objectName: "bubbleSpot"; x: card.width / 2; y: card.own ? -25 : (card.height + 44) / 2 }
    Sprite {
        anchors.centerIn: parent
        z: 1
        visible: card.aimed
        sprite: "🎯"
        size: 76

        NumberAnimation on scale { running: card.aimed; from: 1.6; to: 1; duration: 400; easing.type: Easing.OutBack }
    }
}
