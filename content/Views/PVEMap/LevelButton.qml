import Kit

Button {
    id: level

    property int levelType
    property bool open
    property int stars: -1  // for a level that has not been passed

    width: 104
    height: 104
    color: open ? [Theme.blue, Theme.red, Theme.green][levelType] : Theme.disabled
    action: "OnClick"

    Script { type: "PVEMapItem" }
    Label { id: m_labName; anchors { centerIn: parent; verticalCenterOffset: level.stars < 0 ? 0 : -14 } role: Label.Heading; color: "white" }
    Stars { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 } visible: level.stars >= 0; earned: level.stars }
}
