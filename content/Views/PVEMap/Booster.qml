import Kit

Clickable {
    id: booster

    property int count
    property bool inUse
    property bool taught  // the level chooses

    width: 132
    height: 124
    action: "OnClick"

    Script { type: "PassiveSkillPropsItem" }
    Rectangle { anchors.fill: parent; radius: 20; color: booster.inUse ? Theme.highlight : Theme.row; border { width: booster.inUse ? 4 : 0; color: Theme.green } }
    Glow { anchors.centerIn: _icon; width: 96; height: 96; visible: booster.count > 0 && !booster.inUse && !booster.taught }
    Sprite { id: _icon; anchors.horizontalCenter: parent.horizontalCenter; y: 16; size: 60; grey: !booster.inUse && (booster.count < 1 || booster.taught) }
    Label { id: _name; x: 6; y: 88; width: parent.width - 12; role: Label.Caption; color: Theme.ink; centered: true; shrink: true }
    Label { id: _timeLimitText; anchors.horizontalCenter: parent.horizontalCenter; y: 68; size: 14; outline: "white" }
    Tag {
        anchors { right: parent.right; top: parent.top; margins: 6 }
        visible: !booster.taught
        size: 18
        text: booster.count > 0 ? booster.count : "+"
        color: booster.count > 0 ? Theme.blue : Theme.green
    }
}
