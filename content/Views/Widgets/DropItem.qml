import Kit

Rectangle {
    implicitWidth: 88
    implicitHeight: 96
    radius: 18
    color: Theme.row

    Script { type: "UIDropItem" }
    Sprite { id: _icon; anchors.horizontalCenter: parent.horizontalCenter; y: 10; size: 52 }
    Label { id: _dropCount; anchors { right: parent.right; rightMargin: 6 } y: 46; size: 16; outline: "white" }
    Label { id: _dropProbability; x: 4; y: 68; width: parent.width - 8; role: Label.Caption; centered: true; shrink: true }
}
