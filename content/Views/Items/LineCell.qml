import Kit

// One cell of a board. The code sets what it is; `motion` names a move that plays once. A river shows as the cell's own
// ground, and the marks over a card are built only for a cell that has one, so that a board of cells that have none
// holds six items for each.
Rectangle {
    id: cell
    property real row
    property real column
    property bool glides: false
    property bool filled: false
    property bool selected: false
    property bool frozen: false
    property bool concealed: false
    property bool revealed: false
    property bool river: false
    property bool tide: false
    property int hp: 0
    property string motion
    property real phase: 1  // of the motion

    readonly property bool lit: selected || motion === "vanish" || motion === "blink"
    readonly property bool hidden: concealed && !revealed

    // The board's one pointer area takes the taps; a cell that takes none spares each press a search of its parts.
    enabled: false
    color: river ? "#4f8fe0" : "transparent"
    width: parent?.cellWidth ?? 65
    height: parent?.cellHeight ?? 66
    x: column * width
    y: row * height
    z: lit ? 2 : filled ? 1 : 0
    onMotionChanged: motion ? play.restart() : play.stop()

    Behavior on row { enabled: cell.glides; NumberAnimation { duration: 280; easing.type: Easing.InOutQuad } }
    Behavior on column { enabled: cell.glides; NumberAnimation { duration: 280; easing.type: Easing.InOutQuad } }

    NumberAnimation {
        id: play
        target: cell
        property: "phase"
        from: 0
        to: 1
        duration: cell.motion === "blink" ? 3000 : cell.motion === "shake" ? 320 : 240
        onFinished: cell.motion = ""
    }

    Script { type: "CellItem" }
    Item {
        id: piece
        property real lift: cell.selected ? 1.1 : 1
        visible: cell.filled || cell.motion === "vanish"
        width: cell.width
        height: cell.height
        x: cell.motion === "shake" ? 0.1 * width * Math.sin(6 * Math.PI * cell.phase) * (1 - cell.phase) : 0
        opacity: cell.motion === "vanish" ? 1 - cell.phase * cell.phase : 1
        scale: cell.motion === "vanish" ? 1.15 - 0.9 * cell.phase * cell.phase
             : cell.motion === "appear" ? 1 - Math.cos(1.5 * Math.PI * cell.phase) * (1 - cell.phase)
             : cell.motion === "blink" ? 1 + 0.14 * Math.abs(Math.sin(6 * Math.PI * cell.phase))
             : lift

        Behavior on lift { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutBack } }

        // The card draws its face in its own picture: a board of many cells is drawn as one node for each.
        Sprite { id: cellBgp; anchors.fill: parent; color: cell.lit ? "#ffdf70" : cell.frozen ? "#b5e4ff" : "white"; face: cellIcon }
        Sprite {
            id: cellIcon
            x: 0.15 * cell.width
            y: 0.11 * cell.height
            size: 0.7 * cell.width
            opacity: cell.hidden ? 0 : cell.frozen ? 0.5 : 1
        }
        Loader {
            active: cell.hidden || cell.frozen || cell.hp > 0
            anchors.fill: parent
            sourceComponent: Item {
                Sprite { visible: cell.hidden; x: cellIcon.x; y: cellIcon.y; width: cellIcon.width; height: cellIcon.height; sprite: "❓" }
                Sprite { visible: cell.frozen; x: 0.62 * cell.width; y: 0.05 * cell.height; sprite: "❄️"; size: 0.32 * cell.width }
                Tag {
                    visible: cell.hp > 0
                    anchors { right: parent.right; bottom: parent.bottom }
                    text: cell.hp
                    color: Theme.red
                }
            }
        }
    }
    Rectangle { visible: cell.tide; anchors.fill: parent; color: "#a02f8fe8" }
}
