import Kit

// A season star on its way to the box that it fills.
Flight {
    width: 36
    height: 36
    sprite: "SpriteAtlas/Common/SeasonPoint"
    color: Theme.violet
}
