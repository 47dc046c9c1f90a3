import Kit
import "../Common"
import "../Widgets"
import "../Portal"

Slab {
    id: seat

    property bool taken: false
    property bool secondTeam: false

    implicitWidth: 176
    implicitHeight: 260
    radius: 28
    color: !taken ? Theme.row : secondTeam ? "#ffdfe3" : "#dcefff"
    lipColor: Qt.darker(color, 1.18)

    Script { type: "UIMatchingMember" }
    Spinner { anchors.centerIn: parent; visible: !seat.taken; color: Theme.lip }
    Item {
        anchors.fill: parent
        visible: seat.taken

        RolePortrait { id: m_Avatar; anchors.horizontalCenter: parent.horizontalCenter; y: 18; size: 184 }
        NicknameLabel { id: m_labNickName; x: 8; y: 214; width: parent.width - 16; size: 18; centered: true }
        TavixGameVip { id: _tavixGameVip; x: parent.width - 44; y: 14 }
        Pop { anchors.centerIn: parent; width: 220; height: 220 }
    }
}
