import Kit

// The screen of a race: counters on top, the board, rivals at its right, and the player's own things below.
// Children lie over the board; `tools` go at the right end of the bottom bar.
View {
    id: frame
    default property alias overlays: overlay.data
    property alias tools: toolRow.data
    property bool keepsChatLine: false  // a line's room between the board and the bottom bar, for the chat's latest

    data: [
        Backdrop {},
        Fit {
            TopBar {
                EndClock { id: endCountdown }
                Pill { implicitWidth: 140; icon: "🧩"; text: myCheckerboard.remaining + " " + left.text; Label { id: left; visible: false; textKey: "FightTilesLeft" } }
                Pill { implicitWidth: 140; icon: "🔥"; text: best.text + " " + myCheckerboard.maxCombo; Label { id: best; visible: false; textKey: "FightBestCombo" } }
                RaceTrack { id: _clearCompletionProgress; Layout.fillWidth: true }
                Item {
                    implicitWidth: _layout.width + 6
                    implicitHeight: 52

                    HBox {
                        anchors.fill: parent

                        BarName { Layout.fillWidth: true; Label { id: _mapName; anchors.fill: parent; shrink: true; size: 18; color: "white" } }
                        SignalBars {}
                        IconButton { size: 46; icon: "⚙️"; action: "OnClickHelp" }
                        IconButton { objectName: "quit"; size: 46; icon: "🚪"; action: "OnClickQuitFight" }
                    }
                }
            }
            Board {
                id: myCheckerboard
                anchors { left: parent.left; right: _layout.left; top: parent.top; bottom: bottomBar.top; leftMargin: Theme.margin; rightMargin: 16; topMargin: 68; bottomMargin: frame.keepsChatLine ? 30 : 10 }

                Script { type: "MyCellCheckerboard" }
            }
            ReadyCountdown { id: fightReadyCountdown; anchors.fill: myCheckerboard }
            Column {
                id: _layout
                property string row: "Views/Fight/PlayerStatus"
                anchors { right: parent.right; top: myCheckerboard.top; rightMargin: Theme.margin }
                width: 272
                spacing: 8
                // A full race's cards reach down to the bottom bar: they shrink to leave the room for a toast below.
                transformOrigin: Item.TopRight
                scale: Math.min(1, (bottomBar.y + bottomBar.height - y - 8 - roomForToasts.least) / Math.max(1, height))
            }
            // Where toasts go in a race: below the rivals, beside the bottom bar, as the board is kept clear and the
            // bars above and below it hold what the player reads and presses.
            Item {
                id: roomForToasts
                objectName: "toastRoom"
                readonly property bool toastRoom: true
                readonly property real least: 104  // a toast of two lines, as its text wraps in a room this narrow, and its margins
                anchors { left: _layout.left; right: _layout.right; top: _layout.top; topMargin: _layout.height * _layout.scale + 8; bottom: bottomBar.bottom }
            }
            Item {
                id: bottomBar
                anchors { left: myCheckerboard.left; right: myCheckerboard.right; bottom: parent.bottom; bottomMargin: 12 }
                height: 80

                StatusCard { id: _myStatus; width: 292; height: 80; own: true; Script { type: "FightPlayerStatus"; set: ({ _cellCheckerboard: null }) } }
                Item {
                    id: skillOperationPnl
                    anchors { left: _myStatus.right; leftMargin: 20; right: toolRow.left; rightMargin: 16 }
                    height: parent.height

                    Script { type: "PropsOperationPnl" }
                    // Many props share what room the tools leave them.
                    Row {
                        id: skillParent
                        readonly property bool keptClear: true  // of what lies over every view: each card's count
                        spacing: 12
                        transformOrigin: Item.Left
                        scale: Math.min(1, parent.width / Math.max(1, width))
                    }
                }
                HBox { id: toolRow; anchors { right: parent.right; verticalCenter: parent.verticalCenter } }
            }
            Tag {
                id: _rankChangeHint
                anchors { right: myCheckerboard.right; rightMargin: 32; verticalCenter: myCheckerboard.top }
                visible: false
                size: 18
                color: Theme.orange

                Script { type: "FightingRankChangeHint" }
            }
            Item { id: _playerStatusManager; Script { type: "PlayerStatusManager" } }
            Item { id: overlay; anchors.fill: myCheckerboard }
        }
    ]
}
