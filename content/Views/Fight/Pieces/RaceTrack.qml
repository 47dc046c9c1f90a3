import Kit

Item {
    id: track

    readonly property bool keptClear: true  // of what lies over every view, as the broadcast bar: it hides the marks
    property int place: 1
    property int teams: 0
    implicitHeight: 44

    Script { type: "ClearCompletionProgress" }
    Pill { id: standing; width: 112; icon: "🏁"; text: track.teams ? track.place + " / " + track.teams : "" }
    Rectangle {
        anchors { left: standing.right; right: parent.right; leftMargin: 10; verticalCenter: parent.verticalCenter }
        height: 14
        radius: 7
        color: Theme.glass

        Item {
            id: _progressHandlers
            anchors.fill: parent

            Marker {}
            Marker {}
            Marker {}
            Marker {}
            Marker {}
            Marker {}
        }
    }

    component Marker: Tag {
        property bool mine: false
        property real share: 0
        x: share * (parent.width - width)
        y: (parent.height - height) / 2
        z: mine ? 1 : 0
        size: mine ? 20 : 15
        color: share >= 1 ? Theme.green : mine ? Theme.orange : Theme.violet
        border { width: 2; color: "white" }

        Behavior on share { NumberAnimation { duration: 400; easing.type: Easing.OutQuad } }
    }
}
