import Kit

// One fact of a profile: an icon and a caption above what it says.
HBox {
    id: fact

    default property alias value: line.data
    property string icon
    property string captionKey

    Layout.fillWidth: true
    Layout.preferredWidth: 320  // columns of facts share the width evenly
    spacing: Theme.gap

    Sprite { sprite: fact.icon; size: 28 }
    VBox {
        Layout.fillWidth: true
        spacing: 0

        Label { Layout.fillWidth: true; role: Label.Caption; textKey: fact.captionKey; color: Theme.muted }
        HBox { id: line; Layout.fillWidth: true; spacing: 6 }
    }
}
