import Kit

// A role, standing on the lower edge. While `idle`, it breathes and sways for a few seconds after it is shown or the
// player acts, then settles, so that a screen left alone is still and costs nothing to draw.
Item {
    id: portrait

    property bool isSelf: false
    property bool big: true
    property bool idle: big
    property real size: 240
    property real phase: 0
    // 1 in full motion, 0 at rest.
    readonly property real sway: _motion.amount

    implicitWidth: size
    implicitHeight: size

    IdleMotion { id: _motion; shown: portrait.idle && portrait.visible }
    NumberAnimation on phase { running: _motion.running; from: 0; to: 2 * Math.PI; duration: 4800; loops: Animation.Infinite }
    Script { type: "Avatar"; set: ({ m_bIsSelf: portrait.isSelf, m_bBigImage: portrait.big }) }
    Sprite {
        id: _imgAvatar

        anchors.fill: parent
        smooth: true
        transformOrigin: Item.Bottom
        rotation: portrait.sway * 1.2 * Math.sin(portrait.phase)
        scale: 1 + portrait.sway * 0.014 * Math.sin(2 * portrait.phase)
    }
}
