import Kit
import "Pieces"

// A wand waves in a shower of stars.
Effect {
    id: fx
    seconds: 1

    Sparkle { anchors.centerIn: parent; width: 110; height: 110; count: 8; color: "#e3b8ff" }
    Sprite { anchors.centerIn: parent; sprite: "SpriteAtlas/Props/MagicStick"; size: 60; rotation: 30 * Math.sin(4 * Math.PI * fx.progress) }
}
