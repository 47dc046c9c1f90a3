import Kit

Dialog {
    titleKey: "UnlockedTitle"
    panelWidth: 540

    Script { type: "UISubsystemUnlockHintView" }
    Clickable {
        implicitWidth: 220
        implicitHeight: 180
        silent: true
        action: "OnClickSkip"

        Glow { anchors.centerIn: parent; width: 240; height: 240; rays: true }
        Sprite { id: _icon; anchors.centerIn: parent; size: 128 }
        Sparkle { anchors.fill: parent }
    }
    Label { id: _name; role: Label.Title }
    HBox {
        id: _nextSubsystem

        Layout.fillWidth: false
        spacing: Theme.gap

        Label { textKey: "UnlockNext"; color: Theme.muted }
        Sprite { id: _nextSubsystemIcon; size: 32 }
        Label { id: _nextSubsystemName }
    }
    Item {
        implicitWidth: _other.implicitWidth
        implicitHeight: _other.implicitHeight

        Button { id: _other; textKey: "UnlockGo"; primary: true; action: "OnClickGoToView" }
    }
}
