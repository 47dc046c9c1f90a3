import Kit

// A number above its name.
Rectangle {
    property alias text: value.text
    property alias captionKey: name.textKey

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: 92
    radius: 20
    color: Theme.row

    Label { id: value; x: 8; y: 14; width: parent.width - 16; role: Label.Heading; centered: true; shrink: true }
    Label { id: name; objectName: "caption"; y: 58; width: parent.width; role: Label.Caption; centered: true }
}
