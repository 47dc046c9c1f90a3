import Kit

// One rising "Combo n/max": it fades as it rises, and its script moves it and gives it back.
Label {
    id: floating

    x: -width / 2
    y: -height / 2
    size: 20
    color: "white"
    outline: Theme.violet

    NumberAnimation on opacity { running: floating.visible; from: 1; to: 0; duration: 800; easing.type: Easing.InQuad }
}
