import Kit

Clickable {
    id: meter
    property int bars: 4
    implicitWidth: 30
    implicitHeight: 44
    action: "OnClickShowPing"

    data: Script { type: "NetworkDelayDisplay" }

    Repeater {
        model: 4

        Rectangle {
            x: 1 + 7 * index
            y: 33 - height
            width: 5
            height: 7 + 5 * index
            radius: 2
            color: index < meter.bars ? "white" : Theme.glass
        }
    }
}
