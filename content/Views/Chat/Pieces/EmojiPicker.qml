import Kit

// The emoji picker: a panel of cells that pops up above the input.
Panel {
    padding: Theme.gap
    implicitWidth: 6 * 64 + 5 * 4 + 2 * Theme.gap
    implicitHeight: 3 * 64 + 2 * 4 + 2 * Theme.gap
    color: "white"

    Script { type: "EmojiPopupFrame" }
    ScrollView {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Grid {
            id: _cells

            property string row: "Views/Chat/EmojiIcon"

            width: parent.width
            columns: 6
            spacing: 4
        }
    }
}
