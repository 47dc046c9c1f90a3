import Kit
import "Pieces"

ChoiceTile {
    id: _btnToggle

    action: "OnClick"

    Script { type: "HeadDisguiseItem" }
    Sprite { id: headIcon; anchors { fill: parent; margins: 10 } opacity: lockMark.visible ? 0.55 : 1 }
    Column {
        anchors.centerIn: parent
        visible: !headIcon.visible

        Sprite { anchors.horizontalCenter: parent.horizontalCenter; size: 40; sprite: "🙂" }
        Label { anchors.horizontalCenter: parent.horizontalCenter; role: Label.Caption; textKey: "HeadNoDisguise" }
    }
    Sprite { id: lockMark; anchors { left: parent.left; top: parent.top; margins: 6 } size: 26; sprite: "🔒" }
    RedDot { id: redDotMark; anchors.margins: 2 }
}
