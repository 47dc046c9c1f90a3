import Kit

// A full-screen result: a sunny day for a win, dusk for a loss.
View {
    id: result

    default property alias content: stage.data
    property bool won: true
    property int place: 1
    property bool inRoom: false
    property bool canFightAgain: true

    Backdrop {
        cloudy: false
        sky: result.won ? "#58b8f3" : "#6f68c4"
        horizon: result.won ? "#d2f0fd" : "#f3c9d8"
        land: result.won ? "white" : "#c9bde8"
    }
    Sparkle { anchors.fill: parent; visible: result.won; count: 14; starSize: 40 }
    Fit {
        Item { id: stage; anchors.centerIn: parent; width: 1280 - 2 * Theme.margin; height: 720 - 2 * Theme.margin }
    }
}
