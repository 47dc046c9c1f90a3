import Kit

// A second of the time that is left, flying to a tile.
Flight { width: 36; height: 36; sprite: "⏱️" }
