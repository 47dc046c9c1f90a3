import Kit

// Keeps at most one of the toggles below it on, and of those that name it as their `group`.
Item {
    readonly property string widget: "ToggleGroup"
    property bool allowSwitchOff: false
}
