import Kit

// The button of one skill. Its user adds the script.
Item {
    id: button
    property string hotKey
    property bool limited: false
    property int firings
    property bool timeLimited: false
    property real cooling: 0  // the share of the cool-down that is left
    property bool choosing: false
    property bool hinted: false
    readonly property bool usedUp: limited && firings < 1
    width: 80
    height: 80

    NumberAnimation on scale { running: button.visible; from: 0.4; to: 1; duration: 250; easing.type: Easing.OutBack }

    Glow { anchors.centerIn: parent; visible: button.hinted || button.choosing; width: 170; height: 170; rays: true; settles: false }
    Slab {
        anchors.fill: parent
        radius: 18
        sink: touch.pressed ? 4 : 0
        glossy: false
        color: button.choosing ? Theme.highlight : button.usedUp ? "#cfc8da" : touch.hovered ? "white" : Theme.paper

        // A name too long for one line takes two, and the icon makes room for it.
        Sprite {
            id: propsIcon
            anchors.horizontalCenter: parent.horizontalCenter
            y: _skillName.lineCount > 1 ? 5 : 8
            size: _skillName.lineCount > 1 ? 32 : 44
            grey: button.usedUp
        }
        Label {
            id: _skillName
            x: 4
            anchors { bottom: parent.bottom; bottomMargin: 8 }
            width: parent.width - 8
            size: 13
            lineHeight: 0.9
            centered: true
            wrap: true
            maximumLineCount: 2
        }
        Item {
            anchors.bottom: parent.bottom
            width: parent.width
            height: button.usedUp ? 0 : parent.height * Math.min(1, button.cooling)
            clip: true

            Rectangle { anchors.bottom: parent.bottom; width: 80; height: 74; radius: 18; color: "#99221a40" }
        }
        Label { id: skillCd; anchors.centerIn: parent; visible: button.cooling > 0 && !button.usedUp; size: 30; color: "white"; outline: Theme.ink }
        Label { x: 7; y: 2; text: button.hotKey; size: 14; color: Theme.muted }
    }
    Tag { x: parent.width - width + 6; y: -6; visible: button.limited; text: button.firings; color: button.usedUp ? Theme.muted : Theme.blue }
    Sprite { x: -8; y: 28; visible: button.timeLimited; sprite: "⏳"; size: 22 }
    Tag { anchors.horizontalCenter: parent.horizontalCenter; y: -32; visible: button.choosing; textKey: "PropsChooseTarget"; color: Theme.orange }
    Item { id: fireSound; Script { type: "AudioSource" } }
    PointerArea {
        id: touch
        anchors.fill: parent

        Script { type: "UILongPressButton"; set: ({ _longPressThresholdSeconds: 0.6, m_onClick: "OnClick", m_onLongPress: "OnLongPress" }) }
    }
}
