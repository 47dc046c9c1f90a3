import Kit
import "Pieces"

// A whirl opens, and closes on the tile.
Effect {
    id: fx
    seconds: 1
    readonly property real opening: Math.sin(Math.PI * progress)

    Rectangle { anchors.centerIn: parent; width: 96; height: 96; radius: 48; scale: fx.opening; color: "#120c26"; border { width: 4; color: Theme.violet } }
    Sprite { anchors.centerIn: parent; sprite: "SpriteAtlas/Props/KongJianTunShi"; size: 76; scale: fx.opening; rotation: -900 * fx.progress }
}
