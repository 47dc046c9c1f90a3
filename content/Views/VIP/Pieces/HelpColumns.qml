import Kit

// The columns of the table of levels.
HBox {
    Layout.fillWidth: true
    spacing: Theme.margin
}
