import Kit

Clickable {
    id: link

    property alias textKey: caption.textKey
    property alias size: caption.size

    implicitWidth: caption.implicitWidth + Theme.gap
    implicitHeight: 44

    Label { id: caption; anchors.centerIn: parent; color: Theme.blue; font.underline: link.hovered }
}
