import Kit
import "Pieces"

// A skill's icon on its way to a player.
Effect {
    id: fx
    seconds: 1.7

    Glow { anchors.centerIn: parent; width: 150; height: 150 }
    Sprite { objectName: "icon"; anchors.centerIn: parent; size: 62; scale: 0.5 + 0.5 * fx.during(0, 0.15) }
}
