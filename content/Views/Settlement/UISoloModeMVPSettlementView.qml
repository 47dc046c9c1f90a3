import Kit
import "../Widgets"
import "Pieces"

ResultScreen {
    id: screen

    property bool racing: false  // nobody has won yet: the card says that the race is on

    data: Script { type: "UISoloModeMVPSettlementView" }
    Item {
        width: 500
        height: 590

        Banner { anchors.horizontalCenter: parent.horizontalCenter; textKey: "ResultMvp"; color: Theme.orange }
        Glow { anchors.centerIn: _mvpAvatar; width: 460; height: 460; rays: true; visible: !screen.racing }
        // The figure stands on the card, and is smaller when many honours make the card taller.
        RolePortrait {
            id: _mvpAvatar

            anchors { horizontalCenter: parent.horizontalCenter; bottom: _mvpCard.top }
            size: Math.min(300, _mvpCard.y - 64)
            visible: !screen.racing

            Clickable { objectName: "mvpFigure"; anchors.fill: parent; action: "OnClickMvp" }
        }
        Sprite { id: _mvpEmoji; x: 380; y: Math.max(_mvpAvatar.y + 26, 64); size: 88; visible: !screen.racing }
        Sprite {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: _mvpCard.top; bottomMargin: 40 }
            visible: screen.racing
            size: 200
            sprite: "🏁"
        }
        Panel {
            id: _mvpCard

            anchors.bottom: parent.bottom
            width: parent.width

            VBox {
                Layout.fillWidth: true
                visible: !screen.racing

                NicknameLabel { id: _nicknameLabel; Layout.fillWidth: true; size: 30; centered: true }
                Label { id: _mvpFightBrief; Layout.fillWidth: true; centered: true; color: Theme.muted }
                HonorLabels { id: _mvpHonorsParent; Layout.fillWidth: true }
            }
            Label { Layout.fillWidth: true; centered: true; wrap: true; visible: screen.racing; textKey: "ResultOthersRaceOn" }
        }
    }
    Panel {
        x: 532
        y: (590 - height) / 2
        width: 700
        radius: 32

        VBox {
            id: _othersHonorsParent

            property Component row: ListRow {
                property bool mine: false

                highlighted: mine
                implicitHeight: 84
                spacing: 12

                Script { type: "PVPPlayerHonorItem"; set: ({ _avatar: null }) }
                PlayerHeadIcon { id: _playerHeadIcon; size: 64; canClick: true }
                Sprite { id: _emoji; size: 36 }
                NicknameLabel { id: _nickname; Layout.fillWidth: true }
                HonorList { id: _honorsList }
                Item { implicitWidth: 88; implicitHeight: 46; LikeButton { id: _likeButton } }
            }

            Layout.fillWidth: true
        }
    }
    ContinueButton { action: "OnClickContinue" }
    WatchCorner { id: _watchOffer }
}
