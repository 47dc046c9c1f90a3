import Kit
import "../Widgets"

// A friend with an open talk: head, name, the last line, and a dot while lines are unread.
Toggle {
    id: toggle

    Layout.fillWidth: true
    implicitHeight: 76
    action: "OnToggle"

    Script { type: "ChatFriendItem" }
    Rectangle { anchors.fill: parent; radius: 16; color: toggle.checked ? Theme.highlight : toggle.hovered ? Theme.well : Theme.row }
    PlayerHeadIcon { id: headIcon; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; size: 56 }
    Column {
        x: headIcon.x + headIcon.width + Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - Theme.gap
        spacing: 2

        Row {
            spacing: 6

            PlayerSexIcon { id: sex; size: 16; anchors.verticalCenter: parent.verticalCenter }
            Label { id: nickname; width: Math.min(implicitWidth, 180) }
        }
        Label { id: latestChat; width: parent.width; role: Label.Caption; color: Theme.muted }
    }
    RedDot { id: newMessageHint; visible: false }
}
