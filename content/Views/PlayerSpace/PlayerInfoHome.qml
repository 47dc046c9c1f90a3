import Kit
import "../Widgets"
import "Pieces"

// The home page of a space: who the player is, on the left, and how they play, on the right.
Item {
    Script { type: "UIPlayerInfoHome" }
    HBox {
        id: m_content

        anchors.fill: parent
        spacing: Theme.margin

        Panel {
            Layout.preferredWidth: 400
            Layout.fillHeight: true
            color: Theme.row
            align: Qt.AlignHCenter

            HeadIcon { id: m_HeadIcon; size: 136 }
            HBox {
                Layout.alignment: Qt.AlignHCenter
                Layout.fillWidth: false

                PlayerSexIcon { id: m_togMale; size: 26 }
                NicknameLabel { id: m_labNickName; Layout.maximumWidth: 300; size: 28 }
            }
            HBox {
                Layout.alignment: Qt.AlignHCenter
                Layout.fillWidth: false

                Clickable {
                    objectName: "id"
                    implicitWidth: idLine.implicitWidth
                    implicitHeight: 32
                    action: "OnClickID"

                    Row {
                        id: idLine

                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6

                        Label { role: Label.Caption; textKey: "FriendIdCaption"; color: Theme.muted }
                        Label { id: m_labID; role: Label.Caption }
                        Sprite { sprite: "📋"; size: 18 }
                    }
                }
                LikeButton { id: m_btnLike }
            }
            GridLayout {
                Layout.fillWidth: true
                columns: 2
                rowSpacing: 4
                columnSpacing: Theme.gap

                Label { role: Label.Caption; textKey: "PlayerAge"; color: Theme.muted }
                Label { id: m_labAge; Layout.fillWidth: true }
                Label { role: Label.Caption; textKey: "PlayerLocation"; color: Theme.muted }
                Label { id: m_labLocation; Layout.fillWidth: true }
                Label { role: Label.Caption; textKey: "PlayerFamily"; color: Theme.muted }
                Label { id: m_labFamilyName; Layout.fillWidth: true }
            }
            TextField { id: m_edtMem; Layout.fillWidth: true; limit: 30; placeholderKey: "SpaceMottoHint"; action: "OnEndEditMemo" }
            Spacer {}
            Button { id: m_btnModify; icon: "✏️"; textKey: "SpaceEditProfile"; primary: true; action: "OnClickModify" }
        }
        VBox {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 2 * Theme.gap

            HBox {
                spacing: Theme.margin

                // The whole figure: the bust ends in a cut below its scarf.
                RolePortrait { id: m_Avatar; size: 200; idle: false }
                VBox {
                    Layout.fillWidth: true
                    spacing: Theme.gap

                    Label { role: Label.Caption; textKey: "PlayerDivision"; color: Theme.muted }
                    HBox {
                        DivisionIcon { id: m_DivsionIcon; size: 56 }
                        VBox {
                            spacing: 2

                            DivisionLabel { id: m_labDivsion; size: 24 }
                            DivisionStar { id: m_DivisionStar; size: 20 }
                        }
                    }
                    Label { role: Label.Caption; textKey: "PlayerScoreLevel"; color: Theme.muted }
                    HBox {
                        ScoreLevelLabel { id: m_labScoreLevel; size: 24 }
                        Label { id: m_labScoreExp; color: Theme.muted }
                    }
                }
            }
            GridLayout {
                Layout.fillWidth: true
                columns: 4
                rowSpacing: Theme.gap
                columnSpacing: Theme.gap

                Stat { captionKey: "SpaceFunGames"; Label { id: m_labFunCount; role: Label.Heading } }
                Stat { captionKey: "SpaceFunWinRate"; Label { id: m_labFunWinRate; role: Label.Heading; color: Theme.green } }
                Stat { captionKey: "SpaceRankGames"; Label { id: m_labRankCount; role: Label.Heading } }
                Stat { captionKey: "SpaceRankWinRate"; Label { id: m_labRankWinRate; role: Label.Heading; color: Theme.green } }
                Stat {
                    Layout.columnSpan: 2
                    captionKey: "SpaceBestDivision"

                    DivisionIcon { id: m_DivsionIconMax; size: 36 }
                    DivisionLabel { id: m_labMaxDivsion; size: 22 }
                    DivisionStar { id: m_DivisionStarMax; size: 16 }
                }
                Stat {
                    Layout.columnSpan: 2
                    captionKey: "SpaceBestScoreLevel"

                    ScoreIcon { id: m_MaxScoreIcon; size: 36 }
                    ScoreLevelLabel { id: m_labMaxScoreLevel; size: 22 }
                }
                Stat {
                    Layout.columnSpan: 3
                    captionKey: "SpaceLastLevel"

                    Sprite { sprite: "🗺️"; size: 28 }
                    Label { id: m_labPVELastLevel; Layout.maximumWidth: 380; size: 22 }
                }
                Stat {
                    captionKey: "SpaceTotalStars"

                    Sprite { sprite: "⭐"; size: 28 }
                    Label { id: m_labPVETotalStar; size: 22 }
                }
            }
        }
    }
}
