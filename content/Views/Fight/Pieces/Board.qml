import Kit

// A large board. Its user adds the script: a `MyCellCheckerboard` or a `PVECellCheckerboard`.
Item {
    id: board
    readonly property bool keptClear: true  // of what lies over every view, as the broadcast bar
    property int remaining
    property int maxCombo
    property bool shielded: false
    property alias color: felt.color

    Rectangle {
        id: felt
        anchors.fill: parent
        radius: 26
        color: Theme.board
        border { width: board.shielded ? 8 : 4; color: board.shielded ? Theme.gold : Qt.lighter(color, 1.4) }
    }
    Item {
        id: cellCtrller
        property int rows: 8
        property int columns: 12
        // The outer ring too lies within the frame: a rival's attack may put pieces there.
        readonly property real cellWidth: Math.max(1, Math.floor(Math.min((board.width - 16) / columns, (board.height - 16) / rows * 65 / 66, 104)))
        readonly property real cellHeight: Math.round(cellWidth * 66 / 65)

        anchors.centerIn: parent
        width: columns * cellWidth
        height: rows * cellHeight

        Script { type: "CellController" }
    }
    Item {
        id: effectLayer
        anchors.fill: parent
        enabled: false  // effects take no taps
    }
    Item {
        anchors.fill: parent

        ComboBadge { id: comboBadge; visible: false }
        Item {
            id: floatingText
            anchors.centerIn: parent

            Script { type: "FloatingText"; set: ({ resPath: "Art/Effect/PFB/FloatingText", offset: [0, 90], duration: 0.8 }) }
        }
    }
    Sparkle { anchors.fill: parent; visible: board.shielded; count: 14 }
    Avatar {
        id: pieceSelectorBubble
        property bool atLeft
        property int row
        visible: false
        x: atLeft ? -12 : board.width - width + 12
        y: cellCtrller.y + (row + 0.5) * cellCtrller.cellHeight - height / 2
        size: 68
        color: Theme.gold

        Script { type: "MultipleSubfieldPieceSelectorBubble" }
        Sprite { id: _targetIcon; anchors.centerIn: parent }
    }
    Rectangle {
        id: sightBlockMask
        anchors.fill: parent
        visible: false
        radius: felt.radius
        color: "#ee120c26"

        Sprite { anchors.centerIn: parent; sprite: "👻"; size: 130 }
    }
    Rectangle {
        id: jinshouCountDown
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
        visible: false
        width: countdown.implicitWidth + 48
        height: 44
        radius: 22
        color: Theme.violet

        Script { type: "JinShouCountDown" }
        Label { id: countdown; anchors.centerIn: parent; color: "white" }
    }
}
