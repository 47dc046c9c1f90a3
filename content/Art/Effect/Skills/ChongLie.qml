import Kit
import "Pieces"

// Tiles whirl round the board.
Effect {
    id: fx

    Repeater {
        model: 12

        Slab {
            readonly property real angle: Math.PI * (index / 6 + 2 * fx.progress)
            x: 240 * Math.sin(Math.PI * fx.progress) * Math.cos(angle)
            y: 180 * Math.sin(Math.PI * fx.progress) * Math.sin(angle)
            width: 60
            height: 60
            radius: 12
            rotation: 360 * fx.progress
            color: index % 2 ? Theme.blue : Theme.paper
        }
    }
    Sprite { anchors.centerIn: parent; sprite: "SpriteAtlas/Props/ChongLie"; size: 120 }
}
