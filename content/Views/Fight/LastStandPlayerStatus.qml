import Kit
import "Pieces"
import "../Widgets"

Item {
    id: card
    property bool own: false
    property int team
    property bool out: false
    property bool defeated: false
    property bool knockingOut: false
    property bool aimed: false
    property bool hunted: false
    width: 132
    height: 130

    Script { type: "LastStandPlayerStatus" }
    Slab { anchors.fill: parent; lip: 5; radius: 16; glossy: false; color: card.own ? Theme.highlight : Theme.paper }
    HeadIcon { id: _playerHeadIcon; x: 5; y: 4; width: 30; height: 30 }
    Label { id: _nickName; x: 39; y: 9; width: card.width - x - 6; size: 15 }
    SmallBoard { id: _checkerboard; anchors { fill: parent; margins: 6; topMargin: 37; bottomMargin: 11 } visible: !card.own }
    Label { id: _aimAtByText; anchors { fill: _checkerboard; margins: 4 } visible: card.own; size: 17; wrap: true; centered: true }
    Tag { x: -4; y: -4; z: 1; text: card.team; size: 13; color: card.own ? Theme.orange : Theme.violet }  // over the aim's frame
    Rectangle {
        anchors { fill: parent; margins: -2 }
        visible: card.aimed && !card.out
        radius: 18
        color: "transparent"
        border { width: 4; color: Theme.red }

        Tag { anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 18; textKey: "LastStandAimAt"; color: Theme.red }
    }
    Sprite { x: card.width - 26; y: -10; visible: card.hunted && !card.out; sprite: "👑"; size: 30 }
    BuffIcons { x: 8; y: 42 }
    Rectangle {
        anchors.fill: parent
        visible: card.out && !card.knockingOut
        radius: 16
        color: "#b0221a40"

        Tag { anchors.centerIn: parent; rotation: -8; size: 22; textKey: "LastStandPlayerOut"; color: Theme.muted }
        Tag { anchors.horizontalCenter: parent.horizontalCenter; y: 92; visible: card.defeated; textKey: "LastStandDefeatedByMe"; color: Theme.orange }
    }
    Sprite {
        anchors.centerIn: parent
        visible: card.knockingOut
        sprite: "🥊"
        size: 96

        NumberAnimation on scale { running: card.knockingOut; from: 2.4; to: 1; duration: 400; easing.type: Easing.OutBounce }
    }
}
