import Kit

// Darkens what is behind it, and hides it from the pointer.
PointerArea {
    property alias color: shade.color

    anchors.fill: parent

    Rectangle { id: shade; anchors.fill: parent; color: Theme.scrim }
}
