import Kit
import "Pieces"

ChoiceTile {
    id: _btnToggle

    action: "OnClick"

    Script { type: "HeadFrameItem" }
    Sprite { id: headIcon; anchors { fill: parent; margins: 10 } opacity: lockMark.visible ? 0.55 : 1 }
    Sprite { id: lockMark; anchors { right: parent.right; bottom: parent.bottom; margins: 6 } size: 26; sprite: "🔒" }
    RedDot { id: redDotMark; anchors.margins: 2 }
}
