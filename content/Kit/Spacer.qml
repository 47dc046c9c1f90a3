import Kit

// Takes the room that is left in an HBox or a VBox.
Item {
    Layout.fillWidth: parent instanceof RowLayout
    Layout.fillHeight: parent instanceof ColumnLayout
}
