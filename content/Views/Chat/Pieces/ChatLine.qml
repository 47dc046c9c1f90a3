import Kit
import "../../Widgets"

// The looks of a player's chat line. The script of the file that uses it fills the ids.
Item {
    id: line

    property bool mine: false
    readonly property real side: 60
    readonly property real textRoom: width - side - 3 * Theme.gap - 80

    width: parent ? parent.width : 640
    implicitHeight: Math.max(side, bubble.y + bubble.height)

    PlayerHeadIcon { id: playerHeadIcon; size: line.side; x: line.mine ? line.width - width : 0 }
    Row {
        id: title

        x: line.mine ? line.width - line.side - Theme.gap - width : line.side + Theme.gap
        spacing: 6
        layoutDirection: line.mine ? Qt.RightToLeft : Qt.LeftToRight

        PlayerSexIcon { id: sex; size: 18; anchors.verticalCenter: parent.verticalCenter }
        NicknameLabel { id: nickname; size: 16; color: Theme.muted; width: Math.min(implicitWidth, 320) }
    }
    Slab {
        id: bubble

        readonly property bool emoji: spriteAnimPlayer.visible

        x: line.mine ? line.width - line.side - Theme.gap - width : line.side + Theme.gap
        y: title.height + 4
        width: emoji ? 96 : Math.min(messsage.implicitWidth, line.textRoom) + 2 * Theme.margin
        height: (emoji ? 80 : messsage.height + 2 * 12) + lip
        radius: 18
        lip: 4
        color: line.mine ? "#d6ecff" : "white"

        Label {
            id: messsage

            x: Theme.margin
            y: 12
            width: Math.min(implicitWidth, line.textRoom)
            wrap: true
        }
        Sprite {
            id: spriteAnimPlayer

            anchors.centerIn: parent
            size: 64
            visible: false

            Script { type: "SpriteAnimPlayer"; set: ({ fps: 8 }) }
        }
    }
}
