import Kit
import "../Pieces"
import "../../Items"

// Watching the rest of a race after one's own board is done: one rival large, all of them small at the right.
View {
    Script {
        type: "UISpectateView"
        set: ({ skillOperationPnl: null, endCountdownClock: endCountdownText, othersCheckerboard: [first, second, third, fourth, fifth] })
    }
    Backdrop {}
    Fit {
        TopBar {
            Pill { id: endCountdownText; implicitWidth: 116; icon: "⏱️" }
            Tag { textKey: "SpectateTitle"; size: 20; color: Theme.violet }
            Pill { id: currentSpectatedPlayer; implicitWidth: 240; icon: "👀" }
            Spacer {}
            Pill { id: spentTime; implicitWidth: 230; icon: "🏁" }
            IconButton { size: 46; icon: "⚙️"; action: "OnClickHelp" }
            IconButton { objectName: "quit"; size: 46; icon: "🚪"; action: "OnClickQuitFight" }
        }
        Board {
            id: myCheckerboard
            anchors { left: parent.left; right: side.left; top: parent.top; bottom: bottomBar.top; leftMargin: Theme.margin; rightMargin: 16; topMargin: 72; bottomMargin: 10 }

            Script { type: "MyCellCheckerboard" }
            EmptyState { anchors.centerIn: parent; visible: !currentSpectatedPlayer.text; icon: "🍃"; textKey: "SpectateNobody" }
        }
        ReadyCountdown { id: fightReadyCountdown; anchors.fill: myCheckerboard }
        ScrollView {
            id: side
            anchors { right: parent.right; top: myCheckerboard.top; bottom: parent.bottom; rightMargin: Theme.margin; bottomMargin: Theme.margin }
            width: 260

            VBox {
                width: parent.width
                spacing: 10

                OthersCheckerboard { id: first; Layout.fillWidth: true }
                OthersCheckerboard { id: second; Layout.fillWidth: true }
                OthersCheckerboard { id: third; Layout.fillWidth: true }
                OthersCheckerboard { id: fourth; Layout.fillWidth: true }
                OthersCheckerboard { id: fifth; Layout.fillWidth: true }
            }
        }
        Item {
            id: bottomBar
            anchors { left: myCheckerboard.left; right: myCheckerboard.right; bottom: parent.bottom; bottomMargin: 12 }
            height: 64

            OwnStanding { id: scoreDivisionInfo; anchors.verticalCenter: parent.verticalCenter }
            Rectangle {
                anchors { left: scoreDivisionInfo.right; leftMargin: 16; right: parent.right; top: parent.top; bottom: parent.bottom }
                radius: 14
                color: Theme.row

                Item {
                    id: spectatorChat

                    anchors { fill: parent; margins: 6 }

                    Script {
                        type: "SpectatorChatMsgList"
                        set: ({ _chatMessagesListAdapter: spectatorRows, othersItemResPath: "Views/Chat/InRoomSimpleChatItem", selfItemResPath: "Views/Chat/InRoomSimpleChatItem", msgLimit: 30 })
                    }
                    RecyclingList { id: spectatorRows; anchors.fill: parent; row: "Views/Chat/ChatMessageRow"; spacing: 0 }
                }
            }
        }
    }
}
