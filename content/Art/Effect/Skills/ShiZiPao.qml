import Kit
import "Pieces"

// Two beams cross, and a rocket leaves.
Effect {
    id: fx

    Rectangle { anchors.centerIn: parent; width: 130; height: 24 * (1 - fx.progress); radius: 12; color: "#9fe8ff" }
    Rectangle { anchors.centerIn: parent; width: 24 * (1 - fx.progress); height: 130; radius: 12; color: "#9fe8ff" }
    Sprite { x: 10 + 60 * fx.progress; y: 10 - 60 * fx.progress; sprite: "SpriteAtlas/Props/ShiZiPao"; size: 46 }
}
