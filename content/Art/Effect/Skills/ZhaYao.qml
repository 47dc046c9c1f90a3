import Kit
import "Pieces"

// The tile goes up in flames.
Effect {
    id: fx

    Pop { anchors.centerIn: parent; width: 170; height: 170; count: 5; color: "white"; spark: "SpriteAtlas/Props/ZhaYao" }
    Sprite { x: -5; y: -30 * fx.progress; sprite: "🔥"; size: 76; scale: fx.during(0, 0.2) }
}
