import Kit

// Times motion that is there only for show: it runs for a couple of seconds after its owner is shown or the player acts
// (`Stage.playerActed`), then comes to rest, so that a screen left alone is still and its window is not drawn.
//
// Bind `shown` to the owner's visibility, and run the endless animation while `running`. Either the motion is scaled by
// `amount`, which eases from 1 to 0, or each round of the animation ends at rest: then `round` is its length, and the
// motion stops at the end of a round. It stops at once when hidden. A motion that tells the player something sets
// `settles` to false, and moves for as long as it is shown.
QtObject {
    id: motion

    property bool shown: true
    property bool settles: true
    property int round: 0
    property int awakeFor: 2000
    property int easeFor: 800
    readonly property real amount: _amount
    readonly property bool running: shown && (round > 0 ? _awake.running || !settles || _finishing : _amount > 0)

    property real _amount: shown && (!settles || _awake.running) ? 1 : 0
    property bool _finishing: false
    readonly property Timer _awake: Timer {
        interval: motion.awakeFor
        running: true
        onRunningChanged: if (!running) motion._finishing = true
    }
    // Ticks at the end of each round, as it starts with the animation and keeps its time.
    readonly property Timer _rounds: Timer {
        interval: Math.max(1, motion.round)
        repeat: true
        running: motion.round > 0 && motion.running
        onTriggered: if (!motion._awake.running) motion._finishing = false
    }
    readonly property Connections _input: Connections { target: Stage; function onPlayerActed() { motion._awake.restart() } }

    onShownChanged: if (shown) _awake.restart()
    Behavior on _amount { NumberAnimation { duration: motion.easeFor; easing.type: Easing.InOutSine } }
}
