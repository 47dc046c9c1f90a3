import Kit

// One target of a level: the face to collect, and how many are still wanted.
Item {
    id: item
    width: 96
    height: 96

    Script { type: "PveLevelTargetItem" }
    Slab {
        anchors.fill: parent
        radius: 18
        color: _completeMark.visible ? Theme.highlight : Theme.paper

        Sprite { id: _cellIcon; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 } size: 52 }
        Label { id: _remainCount; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 2 } size: 20 }
    }
    Item {
        id: _completeMark
        anchors { right: parent.right; top: parent.top; margins: -8 }
        width: 36
        height: 36
        visible: false

        NumberAnimation on scale { running: _completeMark.visible; from: 0; to: 1; duration: 300; easing.type: Easing.OutBack }
        Rectangle { anchors.fill: parent; radius: 18; color: Theme.green; border { width: 3; color: "white" } }
        Glyph { anchors.centerIn: parent; sign: Glyph.Check; size: 16 }
    }
}
