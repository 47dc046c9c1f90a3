import Kit

// The tutorial's speaker and its speech, which stand beside what the step tells of. `flipped` puts the speaker on the
// right.
Item {
    id: block

    property bool flipped: false
    readonly property alias portrait: picture
    readonly property alias bubble: speech
    readonly property alias text: words

    width: 442
    height: 170

    Sprite {
        id: picture

        x: block.flipped ? parent.width - width : 0
        anchors.bottom: parent.bottom
        size: 140
    }
    Slab {
        id: speech

        x: block.flipped ? 0 : 146
        anchors.verticalCenter: parent.verticalCenter
        width: 296
        height: Math.max(96, words.implicitHeight + 48)

        Label {
            id: words

            anchors { fill: parent; margins: Theme.gap * 2 }
            verticalAlignment: Text.AlignVCenter
            wrap: true
            role: Label.Strong
        }
    }
}
