import Kit
import "../Widgets"
import "Pieces"

Dialog {
    titleKey: "PlayerCardTitle"
    panelWidth: 780

    Script { type: "UIPlayerInfoView" }
    Item {
        Layout.fillWidth: true
        implicitHeight: m_card.implicitHeight

        VBox {
            id: m_card

            width: parent.width
            visible: false
            spacing: 2 * Theme.gap

            HBox {
                spacing: 2 * Theme.margin / 3

                HeadIcon {
                    id: m_HeadIcon

                    size: 128

                    PlayerOnlineIcon { id: m_POI; anchors { right: parent.right; bottom: parent.bottom; margins: 8 } }
                }
                VBox {
                    Layout.fillWidth: true
                    spacing: Theme.gap

                    HBox {
                        NicknameLabel { id: m_NickName; Layout.fillWidth: true; size: 30 }
                        LikeButton { id: m_btnLike }
                    }
                    HBox {
                        PlayerSexIcon { id: m_sex; size: 24 }
                        PlayerOnlineState { id: m_labOnline }
                        Label { text: "·"; color: Theme.muted; visible: m_labPlatform.text !== "" }
                        Sprite { sprite: "🎮"; size: 22; visible: m_labPlatform.text !== "" }
                        Label { id: m_labPlatform; Layout.fillWidth: true; color: Theme.muted }
                        Button { objectName: "report"; small: true; icon: "⚠️"; textKey: "PlayerReport"; color: Theme.red; action: "OnClickComplain" }
                    }
                    Label { id: m_labMemo; Layout.fillWidth: true; wrap: true; maximumLineCount: 2; color: Theme.muted; font.italic: true }
                }
            }
            Panel {
                Layout.fillWidth: true
                color: Theme.row

                GridLayout {
                    Layout.fillWidth: true
                    columns: 2
                    rowSpacing: Theme.gap
                    columnSpacing: Theme.margin

                    Fact {
                        icon: "🏆"
                        captionKey: "PlayerDivision"

                        DivisionIcon { id: m_DI; size: 32 }
                        DivisionLabel { id: m_labDivsion }
                        DivisionStar { id: m_DS; size: 18 }
                    }
                    Fact { icon: "⭐"; captionKey: "PlayerScoreLevel"; ScoreLevelLabel { id: m_labScoreLevel } }
                    Fact { icon: "🏠"; captionKey: "PlayerFamily"; Label { id: m_labFamily; Layout.fillWidth: true } }
                    Fact { icon: "🎂"; captionKey: "PlayerAge"; Label { id: m_labAge } }
                    Fact { icon: "📍"; captionKey: "PlayerLocation"; Label { id: m_labLocation; Layout.fillWidth: true } }
                    Fact {
                        icon: "🚫"
                        captionKey: "PlayerBlockCaption"

                        CheckBox { id: m_togBlock; textKey: "PlayerBlock"; action: "OnClickTogBlock" }
                    }
                }
            }
            HBox {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.gap

                PillToggle {
                    id: m_togFriend

                    icon: m_togFriend.checked ? "🤝" : "➕"
                    action: "OnClickAddFriend"

                    Label { id: m_labFriend; color: "white"; size: 24 }
                }
                Button { objectName: "space"; icon: "🏡"; textKey: "PlayerVisitSpace"; action: "OnClickHome" }
                Button { objectName: "message"; icon: "📝"; textKey: "PlayerLeaveMessage"; action: "OnClickOfflineMessage" }
                Button { id: m_btnFamilyInvite; icon: "👪"; textKey: "PlayerInviteFamily"; action: "OnClickFamilyInvite" }
            }
        }
    }
}
