import Kit
import "Pieces"

// A hammer comes down.
Effect {
    id: fx

    Pop { anchors.centerIn: parent; visible: fx.progress >= 0.3; width: 150; height: 150 }
    Sprite { x: 14; y: -24; sprite: "SpriteAtlas/Props/ChuiZi"; size: 80; transformOrigin: Item.BottomRight; rotation: 60 - 85 * Math.pow(fx.during(0, 0.3), 2) }
}
