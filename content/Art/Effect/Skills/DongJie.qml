import Kit
import "Pieces"

// A gust of snow, blowing to the right.
Effect {
    id: fx
    seconds: 1.4

    Repeater {
        model: 22

        Sprite {
            readonly property real way: fx.during(index / 60, 0.65 + index / 60)
            x: 900 * way
            y: 520 * way * (index * 0.618 % 1 - 0.5)
            sprite: "SpriteAtlas/Props/DongJie"
            size: 80
            scale: 0.3 + way
            rotation: 240 * way
        }
    }
}
