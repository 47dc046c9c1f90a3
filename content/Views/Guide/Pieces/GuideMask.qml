import Kit

// The tutorial's shade: dark all over but for the hole over the control of the step. It takes every press itself, and
// its script passes on those that land in the hole.
PointerArea {
    id: mask

    property Item effect: null
    property real strength: 0  // how dark the shade is, from 0 to 1
    property bool hasHole: false
    property real holeX: 0
    property real holeY: 0
    property real holeWidth: 0
    property real holeHeight: 0
    property real holeRadius: 0  // of a rounded control's corners
    readonly property color shade: "#221a40"  // the scrim's ink

    anchors.fill: parent

    Script { type: "GuideHighlightMask"; set: ({ m_Effect: mask.effect }) }
    Item {
        anchors.fill: parent
        opacity: mask.strength
        clip: true

        Rectangle { visible: !mask.hasHole; anchors.fill: parent; color: mask.shade }
        // The shade around the hole is one shape, a frame as wide as the screen about it: four bands would meet at
        // fractions of a pixel, and their smoothed edges would leave a light line across the screen. Its inner corners
        // are as round as the control's, and its outer ones, rounded as far again, lie well beyond the screen.
        Rectangle {
            readonly property real frame: 2 * Math.max(mask.width, mask.height)

            visible: mask.hasHole
            x: mask.holeX - frame
            y: mask.holeY - frame
            width: mask.holeWidth + 2 * frame
            height: mask.holeHeight + 2 * frame
            radius: frame + mask.holeRadius
            color: "transparent"
            border { width: frame; color: mask.shade }
        }
    }
}
