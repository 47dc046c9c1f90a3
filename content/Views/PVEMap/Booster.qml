import Kit

// A booster to take into a level: its switch while the player holds some, its buy button while not.
Item {
    id: booster

    property bool holds
    property bool glows
    property bool taught  // the level chooses

    width: 132
    height: 124

    Script { type: "PassiveSkillPropsItem" }
    Toggle {
        id: _useBtn

        anchors.fill: parent
        action: "OnClickUse"

        Rectangle { anchors.fill: parent; radius: 20; color: _useBtn.checked ? Theme.highlight : Theme.row; border { width: _useBtn.checked ? 4 : 0; color: Theme.green } }
        Glow { anchors.centerIn: _icon; width: 96; height: 96; visible: booster.glows }
        Sprite { id: _icon; anchors.horizontalCenter: parent.horizontalCenter; y: 16; size: 60; scale: _useBtn.pressed ? 0.92 : 1 }
        Label { id: _name; x: 6; y: 88; width: parent.width - 12; role: Label.Caption; color: Theme.ink; centered: true; shrink: true }
        Item {
            id: _timeLimit

            anchors.horizontalCenter: parent.horizontalCenter
            y: 66
            width: parent.width
            height: 20

            Label { id: _timeLimitText; anchors.centerIn: parent; size: 14; outline: "white" }
        }
        Rectangle {
            anchors { left: parent.left; top: parent.top; margins: 6 }
            width: 26
            height: 26
            radius: 13
            visible: _useBtn.checked
            color: Theme.green

            Glyph { anchors.centerIn: parent; sign: Glyph.Check; size: 14 }
        }
    }
    Item {
        id: _countArea

        anchors { right: parent.right; top: parent.top; margins: 6 }
        width: 44
        height: 26

        Tag { id: _count; anchors.right: parent.right; visible: booster.holds; size: 18; color: Theme.blue }
        Tag { anchors.right: parent.right; visible: !booster.holds && !booster.taught; size: 18; color: Theme.green; text: "+" }
    }
    Clickable { id: _buyBtn; anchors.fill: parent; visible: !booster.holds && !booster.taught; action: "OnClickBuy" }
    PointerArea { anchors.fill: parent; visible: booster.taught; action: "OnClick" }
}
