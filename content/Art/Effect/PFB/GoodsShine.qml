import Kit

// Twinkles over the picture of a goods worth a second look.
Sparkle {
    width: 110
    height: 110
    x: -width / 2
    y: -height / 2
    count: 5
    starSize: 24
}
