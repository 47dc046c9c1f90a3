import Kit

Item {
    id: bubble

    property bool hidesOnPress: true
    property real textWidth: 340  // beyond which its words wrap

    visible: false

    Script { type: "UIBubbleHint"; set: ({ _bHideOnClickAnywhere: bubble.hidesOnPress }) }
    Item {
        id: _pointTransform

        Rectangle { anchors.centerIn: parent; width: 24; height: 24; rotation: 45; radius: 4; color: Theme.lip }
    }
    Rectangle {
        id: _bubbleTransform

        width: Math.max(line.width + 36, 80)
        height: line.height + 26
        radius: 20
        color: "white"
        border { width: 3; color: Theme.lip }

        Row {
            id: line

            anchors.centerIn: parent
            spacing: 10

            Sprite { id: _icon; anchors.verticalCenter: parent.verticalCenter; size: 44 }
            Label { id: _guideText; anchors.verticalCenter: parent.verticalCenter; width: Math.min(implicitWidth, bubble.textWidth); wrap: true; markup: true }
        }
    }
    // Opens the border where the tail joins the box.
    Item {
        x: _pointTransform.x
        y: _pointTransform.y

        Rectangle { anchors.centerIn: parent; width: 18; height: 18; rotation: 45; radius: 2; color: "white" }
    }
}
