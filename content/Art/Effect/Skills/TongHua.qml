import Kit
import "Pieces"

// A brush sweeps across the tile.
Effect {
    id: fx

    Rectangle { y: 10; width: 66 * fx.during(0, 0.6); height: 44; radius: 14; color: "#b0ff6fb5" }
    Sprite { x: 66 * fx.during(0, 0.6) - 10; y: -10; sprite: "🖌️"; size: 52 }
}
