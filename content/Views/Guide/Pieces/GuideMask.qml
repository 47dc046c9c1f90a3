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
    readonly property color shade: "#221a40"  // the scrim's ink

    anchors.fill: parent

    Script { type: "GuideHighlightMask"; set: ({ m_Effect: mask.effect }) }
    Item {
        anchors.fill: parent
        opacity: mask.strength

        Rectangle { visible: !mask.hasHole; anchors.fill: parent; color: mask.shade }
        Rectangle { visible: mask.hasHole; width: parent.width; height: mask.holeY; color: mask.shade }
        Rectangle { visible: mask.hasHole; y: mask.holeY + mask.holeHeight; width: parent.width; height: parent.height - y; color: mask.shade }
        Rectangle { visible: mask.hasHole; y: mask.holeY; width: mask.holeX; height: mask.holeHeight; color: mask.shade }
        Rectangle {
            visible: mask.hasHole
            x: mask.holeX + mask.holeWidth
            y: mask.holeY
            width: parent.width - x
            height: mask.holeHeight
            color: mask.shade
        }
    }
}
