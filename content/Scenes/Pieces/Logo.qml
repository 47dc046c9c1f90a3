import Kit

// The game's name between twin tiles, and the path with two turns that links them.
Item {
    implicitWidth: 840
    implicitHeight: 190

    Item {
        x: 52
        width: parent.width - 2 * x
        height: 100
        clip: true

        Rectangle { width: parent.width; height: 200; radius: 36; color: "transparent"; border { width: 16; color: "white" } }
        Rectangle { x: 4; y: 4; width: parent.width - 8; height: 200; radius: 32; color: "transparent"; border { width: 8; color: Theme.gold } }
    }
    Repeater {
        model: 2

        Slab {
            x: index * (840 - width)
            y: 56
            width: 120
            height: 128
            radius: 26
            lip: 10

            Sprite { anchors.centerIn: parent; sprite: "🍓"; size: 82 }
        }
    }
    Slab {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 44
        width: 556
        height: 146
        radius: 40
        lip: 12
        color: Theme.violet

        Label { anchors { centerIn: parent; verticalCenterOffset: -6 } text: "Twinpath"; size: 100; color: "white"; shadow: Theme.lipOf(Theme.violet) }
    }
}
