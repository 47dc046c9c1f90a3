import Kit
import "../Chat/Pieces" as Chat
import "Pieces"

PvpFightFrame {
    data: Script { type: "LinePVPFightView" }
    keepsChatLine: true

    tools: [
        Chat.FightChatPnl { id: fightChatPnl; lines: 1 },
        Tabs {
            id: _subfieldCtrllerPnl
            visible: false

            Script { type: "CheesboardSubfieldCtrllerPnl"; set: ({ _toggles: [first, second, third, fourth] }) }
            Tab { id: first; text: "Q"; selectAction: "OnCheck"; argument: 0 }
            Tab { id: second; text: "W"; selectAction: "OnCheck"; argument: 1 }
            Tab { id: third; text: "E"; selectAction: "OnCheck"; argument: 2 }
            Tab { id: fourth; text: "4"; selectAction: "OnCheck"; argument: 3 }
        },
        Pill {
            id: _speedLabel
            implicitWidth: 170
            icon: "⚡"

            Script { type: "AveEraseSpeedLabel" }
        }
    ]

    IdleWarning { id: _afkCountdown }
    HintBoard { id: _systemMsgHandler; anchors.horizontalCenter: parent.horizontalCenter; y: -10 }
    Item {
        id: _playerBehaviorHandler

        Script {
            type: "PlayerBehaviorHandler"
            set: ({ _otherPlayerGetFirstPlace: "👑", _catchOtherPlayer: "😮", _caughtByOtherPlayer: "💨", _useAttackPropsSuccess: "💫", _useAttackPropsFail: "😜" })
        }
        Item { id: _bubbles; property string row: "Views/Fight/PlayerBehaviorBubble" }
    }
    MapBrief { id: _mapBriefInfo; anchors.centerIn: parent }
    OwnStanding { id: scoreDivisionInfo; anchors { top: _mapBriefInfo.bottom; topMargin: 16; horizontalCenter: parent.horizontalCenter } visible: _mapBriefInfo.visible }
    Outcome { id: _winEffect; won: true }
    Outcome { id: _loseEffect }
}
