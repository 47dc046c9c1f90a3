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
    // 1 in full motion, 0 at rest; it eases between the two.
    property real sway: portrait.idle && portrait.visible && _awake.running ? 1 : 0

    implicitWidth: size
    implicitHeight: size
    onVisibleChanged: if (visible) _awake.restart()

    Timer { id: _awake; interval: 2000; running: true }
    Connections { target: Stage; function onPlayerActed() { _awake.restart() } }
    Behavior on sway { NumberAnimation { duration: 800; easing.type: Easing.InOutSine } }
    NumberAnimation on phase { running: portrait.sway > 0 && portrait.visible; from: 0; to: 2 * Math.PI; duration: 4800; loops: Animation.Infinite }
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
