import Kit

Rectangle {
    property int presence: 1  // online, offline, busy

    implicitWidth: 16
    implicitHeight: 16
    radius: width / 2
    color: [Theme.green, Theme.disabled, Theme.orange][presence]
    border { width: 2; color: "white" }

    Script { type: "PlayerOnlineIcon" }
}
