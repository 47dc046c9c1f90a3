import Kit
import "Pieces"

// A brick drops in, and raises dust.
Effect {
    id: fx

    Sprite { x: 3; y: -140 * (1 - Math.pow(fx.during(0, 0.35), 2)); sprite: "SpriteAtlas/Props/ZhangAi"; size: 60 }
    Pop { anchors.centerIn: parent; visible: fx.progress >= 0.35; color: Theme.lip }
}
