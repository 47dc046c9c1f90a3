import Kit
import "Pieces"

ChoiceTile {
    id: _btnToggle

    action: "OnClick"

    Script { type: "SystemHeadIconItem" }
    Sprite { id: headIcon; anchors.centerIn: parent; size: 64 }
}
