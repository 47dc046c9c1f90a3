import Kit

// One level's daily or weekly awards, in a panel of their own.
Panel {
    Layout.fillWidth: true
    Layout.preferredHeight: 196
    color: Theme.row
    align: Qt.AlignHCenter
    spacing: Theme.gap
}
