import Kit
import "Pieces"

// A bomb swells and bursts.
Effect {
    id: fx

    Sprite { anchors.centerIn: parent; visible: fx.progress < 0.3; sprite: "SpriteAtlas/Props/ZhaDan"; size: 60; scale: 1 + fx.progress }
    Pop { anchors.centerIn: parent; visible: fx.progress >= 0.3; width: 220; height: 220; color: Theme.orange }
    Sprite { anchors.centerIn: parent; sprite: "💥"; size: 100; scale: fx.during(0.3, 0.45) }
}
