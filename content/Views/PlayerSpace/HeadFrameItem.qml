import Kit
import "Pieces"

ChoiceTile {
    id: _btnToggle

    action: "OnClick"

    Script { type: "HeadFrameItem" }
    Sprite { anchors.centerIn: parent; size: 44; sprite: "🙂"; opacity: headIcon.opacity }
    Sprite { id: headIcon; anchors { fill: parent; margins: 10 } opacity: lockMark.visible ? 0.55 : 1 }
    Sprite { id: lockMark; anchors { left: parent.left; top: parent.top; margins: 6 } size: 26; sprite: "🔒" }
    RedDot { id: redDotMark; anchors.margins: 2 }
}
