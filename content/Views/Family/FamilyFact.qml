import Kit

// A caption, and what the family has of it.
HBox {
    property alias textKey: caption.textKey

    Layout.fillWidth: true

    Label { id: caption; Layout.preferredWidth: 110; color: Theme.muted }
}
