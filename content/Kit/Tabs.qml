import Kit

// A row or a column of toggles, of which one is on.
GridLayout {
    readonly property string widget: "ToggleGroup"
    property bool allowSwitchOff: false
    property bool vertical: false

    Layout.fillWidth: false
    Layout.fillHeight: false
    Layout.alignment: Qt.AlignLeft | (vertical ? Qt.AlignTop : Qt.AlignVCenter)
    flow: vertical ? GridLayout.TopToBottom : GridLayout.LeftToRight
    rowSpacing: Theme.gap
    columnSpacing: Theme.gap
}
