import Kit
import "../../Widgets"

Item {
    id: card

    property int place

    anchors.bottom: parent.bottom
    width: 340
    height: place === 1 ? 510 : 440

    Script { type: "FightResultRankTopPlayer" }
    Glow { anchors.centerIn: _avatar; width: 380; height: 380; rays: true; visible: card.place === 1 }
    RolePortrait { id: _avatar; anchors.horizontalCenter: parent.horizontalCenter; size: card.height - 170 }
    Panel {
        anchors.bottom: parent.bottom
        width: parent.width
        color: card.place === 1 ? Theme.highlight : Theme.paper

        HBox {
            spacing: Theme.gap

            Place { place: card.place; size: 56 }
            PlayerHeadIcon { id: _playerHeadIcon; size: 56; canClick: true }
            Label { id: _nickName; Layout.fillWidth: true; role: Label.Strong }
        }
        HBox {
            VBox { Label { id: _defeatPlayerCount; Layout.fillWidth: true } Label { id: _maxCombo } }
            LikeButton { id: _likeButton }
        }
    }
}
