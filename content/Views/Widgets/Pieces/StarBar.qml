import Kit

// A star that fills from the left.
ProgressBar {
    id: star

    property real size: 28

    implicitWidth: size
    implicitHeight: size
    thickness: 0

    Sprite { size: star.size; sprite: "⭐"; grey: true; opacity: 0.4 }
    Item {
        width: star.size * star.share
        height: star.size
        clip: true

        Sprite { size: star.size; sprite: "⭐" }
    }
}
