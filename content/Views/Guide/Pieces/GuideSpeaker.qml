import Kit

// The tutorial's speaker and its speech, which stand beside what the step tells of. `flipped` puts the speaker on the
// right. The invitation to tap on is a line of the speech, so that it never lies over a control of the screen. Where a
// step of words names a control, the speech's tail stands on its edge at (`pointerX`, `pointerY`) and turns to
// `pointerAngle`, clockwise from the right, towards the control.
Item {
    id: block

    property bool flipped: false
    property bool pointing: false
    property real pointerX: 0
    property real pointerY: 0
    property real pointerAngle: 0
    readonly property alias portrait: picture
    readonly property alias bubble: speech
    readonly property alias text: words
    readonly property alias tapHint: tapOn

    width: 442
    height: 170

    Sprite {
        id: picture

        x: block.flipped ? parent.width - width : 0
        anchors.bottom: parent.bottom
        size: 140
    }
    // A square beneath the speech, one of whose corners stands out of it: that corner is the tail's tip.
    Rectangle {
        objectName: "_pointer"
        x: block.pointerX - width / 2
        y: block.pointerY - height / 2
        width: 30
        height: 30
        radius: 3
        rotation: block.pointerAngle - 45
        visible: block.pointing
        color: Theme.paper
    }
    Slab {
        id: speech

        x: block.flipped ? 0 : 146
        anchors.verticalCenter: parent.verticalCenter
        width: 296
        height: Math.max(96, lines.implicitHeight + 48)

        Column {
            id: lines

            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap * 2 }
            spacing: Theme.gap

            Label {
                id: words

                width: parent.width
                wrap: true
                role: Label.Strong
            }
            Label {
                id: tapOn

                objectName: "_nextStepHint"
                anchors.right: parent.right
                visible: false
                textKey: "GuideTapToGoOn"
                role: Label.Caption
                color: Theme.muted
            }
        }
    }
}
