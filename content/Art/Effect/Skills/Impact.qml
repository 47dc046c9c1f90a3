import Kit
import "Pieces"

// The player's attack lands on a rival.
Effect {
    id: fx

    Pop { anchors.centerIn: parent; width: 240; height: 240; count: 12; color: Theme.red }
}
