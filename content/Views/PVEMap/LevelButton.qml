import Kit

Button {
    id: level

    property int levelType
    property bool open
    property int stars: -1  // for a level that has not been passed
    property bool current  // the furthest level reached

    width: 104
    height: 104
    color: open ? [Theme.blue, Theme.red, Theme.green][levelType] : Theme.disabled
    action: "OnClick"

    Script { type: "PVEMapItem" }
    IdleMotion { id: _motion; shown: level.current && level.visible; round: 1200 }
    Rectangle {
        anchors { fill: parent; margins: -8 }
        visible: level.current
        radius: 30
        color: "transparent"
        border { width: 4; color: Theme.gold }

        SequentialAnimation on opacity {
            running: _motion.running
            loops: Animation.Infinite

            NumberAnimation { from: 1; to: 0.3; duration: 600 }
            NumberAnimation { from: 0.3; to: 1; duration: 600 }
        }
    }
    Label { id: m_labName; anchors { centerIn: parent; verticalCenterOffset: level.stars < 0 ? 0 : -14 } role: Label.Heading; color: "white" }
    Stars { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 } visible: level.stars >= 0; earned: level.stars }
}
