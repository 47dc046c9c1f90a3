import Kit
import "../Chat/Pieces" as Chat
import "Pieces"
import "../Widgets"

View {
    Script { type: "LineLastStandFightView" }
    Backdrop {}
    Fit {
        TopBar {
            z: 1  // what its chat opens drops over the board
            Pill { id: endCountdown; property bool urgent; implicitWidth: 116; icon: "⏱️"; Script { type: "EndCountdown"; set: ({ finalCountdownWarnSecond: -1 }) } }
            Pill { id: _serviving; implicitWidth: 190; icon: "🙂" }
            Pill { id: _defeated; implicitWidth: 130; icon: "🥊" }
            Chat.FightChatPnl { id: fightChatPnl; below: true; linesBeside: true }
            Spacer {}
            BarName { Label { id: _mapName; anchors.fill: parent; size: 18; color: "white" } }
            SignalBars {}
            IconButton { size: 46; icon: "⚙️"; action: "OnClickHelp" }
            IconButton { objectName: "quit"; size: 46; icon: "🚪"; action: "OnClickQuitFight" }
        }
        Board {
            id: myCheckerboard
            anchors { left: parent.left; right: _playersParent.left; top: parent.top; bottom: bottomBar.top; leftMargin: Theme.margin; rightMargin: 16; topMargin: 68; bottomMargin: 10 }

            Script { type: "MyCellCheckerboard" }
        }
        Rectangle {
            id: _dangerEffect
            anchors { fill: myCheckerboard; margins: -4 }
            visible: false
            radius: 30
            color: "transparent"
            border { width: 10; color: Theme.red }

            NumberAnimation on opacity { running: _dangerEffect.visible; from: 1; to: 0.2; duration: 700; loops: Animation.Infinite }
        }
        ReadyCountdown { id: fightReadyCountdown; anchors.fill: myCheckerboard }
        Grid {
            id: _playersParent
            property string row: "Views/Fight/LastStandPlayerStatus"
            anchors { right: parent.right; top: myCheckerboard.top; rightMargin: Theme.margin }
            width: 412
            columns: 3
            spacing: 8
        }
        Item {
            id: bottomBar
            anchors { left: myCheckerboard.left; right: _playersParent.right; bottom: parent.bottom; bottomMargin: 12 }
            height: 80

            Slab {
                id: scoreDivisionInfo
                width: 204
                height: 80
                color: Theme.highlight

                Script { type: "PlayerScoreDivisionInfo" }
                HeadIcon { id: headIcon; x: 10; y: 10; width: 54; height: 54 }
                Label { id: nickname; x: 72; y: 12; width: 124; size: 18 }
                HBox {
                    x: 72
                    y: 38
                    width: 124
                    spacing: 4

                    Label { id: division; Layout.fillWidth: true; size: 15; color: Theme.muted }
                    Label { id: stars; size: 15; color: Theme.muted }
                }
            }
            Row {
                id: skillOperationPnl
                x: 220
                spacing: 14

                Script {
                    type: "LastStandPropsOperationPnl"
                    set: ({ _assistPropsParent: assist.buttons, _attackPropsParent: attack.buttons, _assistPropsGetEffect: assist.flash, _attackPropsGetEffect: attack.flash })
                }
                PropsSlot { id: assist; textKey: "LastStandAssistSlot" }
                PropsSlot { id: attack; textKey: "LastStandAttackSlot" }
            }
            Item {
                id: _comboCountDown
                anchors { right: _lastStandCannon.left; rightMargin: 16; verticalCenter: parent.verticalCenter }
                width: 150
                height: 26

                Script { type: "ComboCountDown" }
                ProgressBar { id: _slider; anchors.fill: parent; color: Theme.orange }
                Label { anchors.centerIn: parent; textKey: "LastStandCombo"; size: 16 }
            }
            Cannon { id: _lastStandCannon; anchors { right: _attackModePnl.left; rightMargin: 16 } }
            Tabs {
                id: _attackModePnl
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }

                Script { type: "AttackModePnl"; set: ({ _btns: [random, hunt, bully, counter] }) }
                Tab { id: random; textKey: "LastStandAttackRandom"; selectAction: "OnSelectMode"; argument: 1 }
                Tab { id: hunt; textKey: "LastStandAttackHunt"; selectAction: "OnSelectMode"; argument: 2 }
                Tab { id: bully; textKey: "LastStandAttackBully"; selectAction: "OnSelectMode"; argument: 3 }
                Tab { id: counter; textKey: "LastStandAttackCounter"; selectAction: "OnSelectMode"; argument: 4 }
            }
        }
        Item { id: _playerStatusManager; Script { type: "LastStandPlayerStatusManager" } }
        Item {
            anchors.fill: myCheckerboard

            HintBoard { id: _systemMsgHandler; anchors.horizontalCenter: parent.horizontalCenter; y: -6 }
            Outcome { id: _winEffect; won: true }
            Outcome { id: _loseEffect }
        }
    }
}
