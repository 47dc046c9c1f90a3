import Kit
import "Pieces"

// A ring closes in on a bullseye.
Effect {
    id: fx

    Sprite { anchors.centerIn: parent; sprite: "Kit/Effects/Ring.svg"; color: Theme.red; size: 80; scale: 3 - 2 * fx.during(0, 0.4) }
    Sprite { anchors.centerIn: parent; sprite: "SpriteAtlas/Props/JingQueDaJi"; size: 64 }
}
