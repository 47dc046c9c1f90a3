import Kit

// One of the awards that the family VIP brings, with the button that takes it.
Panel {
    default property alias action: slot.data
    property alias icon: picture.sprite
    property alias textKey: caption.textKey

    Layout.preferredWidth: 240
    color: Theme.row
    align: Qt.AlignHCenter

    Sprite { id: picture; size: 64 }
    Label { id: caption; role: Label.Strong }
    Item { id: slot; implicitWidth: childrenRect.width; implicitHeight: childrenRect.height }
}
