import Kit
import "../../Widgets"

// A player's head, name and presence. The row's own buttons follow.
ListRow {
    PlayerHeadIcon {
        id: _headIcon

        size: 60
        canClick: true

        PlayerOnlineIcon { id: m_POI; anchors { right: parent.right; bottom: parent.bottom } }
    }
    VBox {
        Layout.fillWidth: true
        spacing: 2

        NicknameLabel { id: _nickname; Layout.fillWidth: true }
        HBox {
            PlayerSexIcon { id: _sex; size: 18 }
            Label { role: Label.Caption; textKey: "FriendIdCaption" }
            Label { id: _id; role: Label.Caption }
            PlayerOnlineState { id: _status; Layout.leftMargin: Theme.gap }
            Label { id: _time; Layout.fillWidth: true; role: Label.Caption }
        }
    }
}
