import Kit
import "../Widgets"

// A player who asks to join.
ListRow {
    Script { type: "FamilyJoinRequestRow" }
    PlayerHeadIcon { id: _headIcon; size: 52; canClick: true }
    PlayerSexIcon { id: _sex; size: 20 }
    NicknameLabel { id: _nickname; Layout.fillWidth: true }
    Button { objectName: "reject"; small: true; textKey: "Reject"; action: "OnClickReject" }
    Button { objectName: "accept"; small: true; color: Theme.green; textKey: "Accept"; action: "OnClickAccept" }
}
