import Kit
import "../Widgets"
import "Pieces"

Screen {
    titleKey: "ChooseModeTitle"
    paper: false
    corner: [ CoinLabel {}, DiamondLabel {}, IconButton { objectName: "help"; size: 54; icon: "❓"; action: "OnClickHelp" } ]

    Script { type: "UIChooseFightModeView" }
    HBox {
        Layout.alignment: Qt.AlignCenter
        Layout.fillWidth: false
        Layout.fillHeight: false
        spacing: Theme.margin

        ModeTile {
            objectName: "quick"
            implicitWidth: 340
            implicitHeight: 480
            primary: true
            picture: "🚀"
            pictureSize: 140
            titleKey: "QuickMatch"
            captionKey: "QuickMatchHint"
            action: "OnClickQuick"

            Sparkle { anchors { fill: parent; margins: 24 } color: "white" }
        }
        VBox {
            spacing: Theme.margin

            HBox {
                spacing: Theme.margin

                RankedTile { implicitWidth: 524; implicitHeight: 216 }
                ModeTile { objectName: "adventure"; implicitWidth: 250; implicitHeight: 216; color: Theme.green; picture: "🗺️"; titleKey: "LobbyAdventure"; captionKey: "LobbyAdventureHint"; action: "OnClickPVE" }
            }
            HBox {
                spacing: Theme.margin

                ModeTile { objectName: "casual"; implicitWidth: 250; implicitHeight: 240; color: Theme.violet; picture: "🎲"; titleKey: "GameModeFun"; captionKey: "CasualHint"; action: "OnClickFun" }
                ModeTile { objectName: "room"; implicitWidth: 250; implicitHeight: 240; picture: "🏠"; titleKey: "GameModeRoom"; captionKey: "CustomRoomHint"; action: "OnClickRoom" }
                ModeTile {
                    objectName: "contest"
                    implicitWidth: 250
                    implicitHeight: 240
                    color: "#ef6a8b"
                    picture: "🏆"
                    titleKey: "GameModeContest"
                    captionKey: "ContestTileHint"
                    action: "OnClickContest"

                    Script { type: "PveUnlockProgress"; set: ({ m_MissioName: "Unlock_Contests", _text: _mask }) }
                    LockCover { id: _mask }
                }
            }
        }
    }
}
