import Kit
import "../Widgets"

Rectangle {
    implicitWidth: 104
    implicitHeight: 112
    radius: 20
    color: Theme.row

    NumberAnimation on scale { running: visible; from: 0.3; to: 1; duration: 300; easing.type: Easing.OutBack }

    Script { type: "UIPveDropAwardItem" }
    Sprite { id: _icon; anchors.horizontalCenter: parent.horizontalCenter; y: 12; size: 60 }
    DropCoinText { id: _amount; y: 76; width: parent.width; role: Label.Strong; centered: true }
}
