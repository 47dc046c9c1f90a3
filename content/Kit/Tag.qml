import Kit

// A word or a number on a small coloured chip, with room at its ends that grows with its text.
Rectangle {
    property alias text: caption.text
    property alias textKey: caption.textKey
    property alias size: caption.size

    implicitWidth: Math.max(caption.implicitWidth + Math.max(16, caption.size), implicitHeight)
    implicitHeight: caption.implicitHeight + 4
    radius: height / 2
    color: Theme.violet

    Label { id: caption; anchors.centerIn: parent; size: 15; color: Theme.textOn(parent.color) }
}
