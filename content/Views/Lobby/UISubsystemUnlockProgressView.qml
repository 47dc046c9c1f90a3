import Kit

Dialog {
    titleKey: "UnlockProgressTitle"
    panelWidth: 540

    Script { type: "UISubsystemUnlockProgressView" }
    Item {
        implicitWidth: 150
        implicitHeight: 130

        Sprite { id: _unlockSubsystemIcon; anchors.centerIn: parent; size: 120 }
        Sprite { id: _lockImage; x: 100; y: 76; size: 54; sprite: "🔒" }
        Pop { id: _unlockEffect; anchors.centerIn: parent; visible: false; width: 280; height: 280; duration: 800 }
    }
    Label { id: _unlockSubsystemName; role: Label.Heading }
    Label { id: _description; wrap: true; color: Theme.muted }
    ProgressBar {
        id: _progressSlider

        property bool finished: false

        Layout.fillWidth: true
        color: finished ? Theme.gold : Theme.green
        implicitHeight: 32

        Label { id: _progressText; anchors.centerIn: parent }
    }
}
