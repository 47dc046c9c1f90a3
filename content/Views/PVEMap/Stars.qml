import Kit

Row {
    id: row

    property int earned
    property real size: 24

    Repeater {
        model: 3

        Sprite { sprite: "⭐"; size: row.size; grey: index >= row.earned; opacity: grey ? 0.45 : 1 }
    }
}
