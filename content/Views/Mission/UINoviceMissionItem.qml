import Kit

// A newcomer's mission: its badge, name and task, and the way to go and do it or to claim it.
ListRow {
    Script {
        type: "UINoviceMissionItem"
        set: ({ m_BtnTextColors: [Theme.orange, Theme.blue], _unlockSp: "🧭", _finishSp: "🎁", _missionBgp: badge, m_TimerInterval: 1000 })
    }
    Rectangle {
        Layout.preferredWidth: 64
        Layout.preferredHeight: 64
        radius: 32
        color: Theme.paper
        border { width: 2; color: Theme.lip }

        Sprite { id: badge; anchors.centerIn: parent; size: 40; sprite: "🧭" }
    }
    VBox {
        Layout.fillWidth: true
        spacing: 2

        Label { id: m_MissionName; Layout.fillWidth: true; role: Label.Strong }
        Label { id: m_MissionDescription; Layout.fillWidth: true; role: Label.Caption; color: Theme.muted; wrap: true }
    }
    Button {
        id: m_btnTake

        Layout.preferredWidth: 150
        small: true
        color: Theme.paper
        action: "OnClickTake"

        Label { id: m_MissionState; anchors.centerIn: parent; role: Label.Strong }
    }
}
