import Kit
import "../Widgets"
import "../Portal"

Item {
    id: seat

    property bool taken: false
    property bool mine: false

    width: 196
    height: 212

    Script { type: "UIRoomMember" }
    Slab { anchors.fill: parent; visible: seat.taken; radius: 24; color: seat.mine ? Theme.highlight : Theme.paper }
    Rectangle { anchors.fill: parent; visible: !seat.taken; radius: 24; color: "#38ffffff"; border { width: 3; color: "#90ffffff" } }
    Rectangle { anchors.horizontalCenter: parent.horizontalCenter; y: 140; width: 120; height: 20; radius: 10; visible: seat.taken; color: Theme.violet; opacity: 0.3 }
    RolePortrait {
        id: m_Avatar

        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        size: 146

        Clickable { objectName: "figure"; anchors.fill: parent; action: "OnClickAvatar" }
    }
    NicknameLabel { id: m_labNickName; x: 10; y: 168; width: parent.width - 20; centered: true; size: 18 }
    Sprite { anchors.centerIn: parent; visible: !seat.taken && !m_btnInvite.visible; sprite: "🪑"; size: 64; opacity: 0.6 }
    TavixGameVip { id: _tavixGameVip; x: parent.width - 40; y: 40 }
    Sprite { id: m_imgOwner; x: 10; y: 8; sprite: "👑"; size: 34 }
    Tag { id: m_imgReady; anchors { right: parent.right; rightMargin: 8 } y: 134; color: Theme.green; textKey: "Ready" }
    RoundButton { id: m_btnKick; x: parent.width - 38; y: -6; size: 44; action: "OnClickKick" }
    Button { id: m_btnInvite; anchors.centerIn: parent; small: true; icon: "💌"; textKey: "RoomInvite"; action: "OnClickInvite" }
}
