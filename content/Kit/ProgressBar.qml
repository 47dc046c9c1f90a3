import Kit

// A bar that fills from `from` to `to`. The widget that drives it is a slider that nobody drags.
Item {
    id: bar

    readonly property string widget: "Slider"
    property real from: 0
    property real to: 1
    property real value: 0
    property bool wholeNumbers: false
    property color color: Theme.green
    property alias trackColor: groove.color
    property real thickness: height
    property real inset: 0  // of the track from both ends
    property Item grip: null  // what the player drags
    readonly property Item track: groove
    readonly property real share: to > from ? Math.max(0, Math.min((value - from) / (to - from), 1)) : 0

    implicitWidth: 240
    implicitHeight: 16

    Rectangle {
        id: groove

        anchors.centerIn: parent
        width: bar.width - 2 * bar.inset
        height: bar.thickness
        radius: height / 2
        color: Theme.well

        Rectangle {
            visible: bar.share > 0
            width: Math.max(groove.width * bar.share, height)
            height: groove.height
            radius: groove.radius
            color: bar.color
        }
    }
}
