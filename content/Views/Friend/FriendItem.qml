import Kit
import "Pieces"
import "../Intimacy"

// A friend, or one who asks to be one: a press on the row, off its buttons, opens his card.
PlayerRow {
    action: "OnClickItem"

    Script { type: "UIFriendItem" }
    IntimacyButton { id: m_intimacy }
    Button {
        id: m_btnChat

        small: true
        icon: "💬"
        textKey: "FriendChat"
        action: "OnClickChat"

        RedDot { id: m_unread; visible: false }
    }
    Button {
        id: m_btnInvite

        property bool invited: false

        // As wide for "Invited" as for the invitation, so that the columns of the rows stay in line.
        Layout.preferredWidth: 120
        small: true
        primary: true
        textKey: invited ? "RoomInvited" : "RoomInvite"
        action: "OnClickJoinTeam"
    }
    Button {
        id: m_btnPower

        property bool collects: false

        small: true
        color: collects ? Theme.green : Theme.blue
        icon: "SpriteAtlas/Common/Power"
        textKey: collects ? "FriendCollectPower" : "FriendGivePower"
        action: "OnClickPower"
    }
    Button { id: m_btnReject; small: true; textKey: "Reject"; action: "OnClickReject" }
    Button { id: m_btnAccept; small: true; color: Theme.green; textKey: "Accept"; action: "OnClickAccept" }
}
