import Kit

// A role, standing on the lower edge. It breathes and sways while `idle`.
Item {
    id: portrait

    property bool isSelf: false
    property bool big: true
    property bool idle: big
    property real size: 240
    property real phase: 0

    implicitWidth: size
    implicitHeight: size

    NumberAnimation on phase { running: portrait.idle && portrait.visible; from: 0; to: 2 * Math.PI; duration: 4800; loops: Animation.Infinite }
    Script { type: "Avatar"; set: ({ m_bIsSelf: portrait.isSelf, m_bBigImage: portrait.big }) }
    Sprite {
        id: _imgAvatar

        anchors.fill: parent
        smooth: true
        transformOrigin: Item.Bottom
        rotation: 1.2 * Math.sin(portrait.phase)
        scale: 1 + 0.014 * Math.sin(2 * portrait.phase)
    }
}
