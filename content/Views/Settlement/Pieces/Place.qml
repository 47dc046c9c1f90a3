import Kit

// A medal for the first three, a number for the others, and a dash while the place is undecided.
Item {
    id: badge

    property int place: 0
    property bool medal: true  // else the first three show as numbers too
    property real size: 44

    implicitWidth: size
    implicitHeight: size

    Sprite { id: medalSprite; anchors.fill: parent; visible: sprite !== ""; sprite: badge.medal ? ["", "🥇", "🥈", "🥉"][badge.place] ?? "" : "" }
    Rectangle {
        anchors { fill: parent; margins: badge.size * 0.1 }
        visible: !medalSprite.visible
        radius: width / 2
        color: Theme.well

        Label { anchors.centerIn: parent; size: badge.size * 0.45; text: badge.place > 0 ? badge.place : "-" }
    }
}
