import Kit

// A season star shot at the box that it reaches.
Flight {
    width: 30
    height: 30
    sprite: "SpriteAtlas/Common/SeasonPoint"
    color: Theme.orange
}
