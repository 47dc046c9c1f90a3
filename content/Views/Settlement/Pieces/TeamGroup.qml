import Kit
import "../../Widgets"

Item {
    id: team

    property bool won: false
    property bool racing: false  // the race is not decided yet

    width: 604
    height: 500

    Script { type: "UIMVPTeamGroup" }
    Slab { anchors.fill: parent; radius: 32; color: team.won ? Theme.highlight : Theme.paper }
    Tag {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        size: 24
        color: team.won ? Theme.orange : team.racing ? Theme.blue : Theme.violet
        textKey: team.won ? "ResultWinners" : team.racing ? "ResultRacing" : "ResultLosers"
    }
    Row {
        id: _membersRoot

        property Component row: VBox {
            id: member

            property bool mine: false
            property bool mvp: false

            align: Qt.AlignHCenter

            Script { type: "PVPPlayerHonorItem"; set: ({ _playerHeadIcon: null }) }
            RolePortrait {
                id: _avatar
                Layout.topMargin: 30
                size: 186

                Sprite { id: _emoji; x: 130; y: -30; size: 56 }
                Tag { visible: member.mvp; textKey: "ResultMvp"; color: Theme.red }
                Clickable { objectName: "figure"; anchors.fill: parent; action: "OnClickAvatar" }
            }
            NicknameLabel { id: _nickname; Layout.preferredWidth: 184; centered: true; color: member.mine ? Theme.blue : Theme.ink }
            HonorList { id: _honorsList; Layout.preferredWidth: 184 }
            LikeButton { id: _likeButton }
        }

        anchors.horizontalCenter: parent.horizontalCenter
        y: 90
        spacing: Theme.gap
    }
}
