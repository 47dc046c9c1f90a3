import Kit

// The last stand's cannon. It grows hotter with the attack bonus.
Item {
    id: cannon
    property int level: 0
    width: 96
    height: 80

    Script { type: "LastStandCannon"; set: ({ _atkAdditionValues: [0.3, 0.8, 2] }) }
    Glow { anchors.centerIn: parent; visible: cannon.level > 0; width: 150; height: 150; rays: cannon.level > 1; color: Theme.orange }
    Animator {
        id: _animator

        Rectangle {
            id: barrel
            x: 14
            y: 20
            width: 74
            height: 32
            radius: 14
            rotation: -28
            antialiasing: true
            color: [Theme.ink, "#b9700a", Theme.red][cannon.level]

            Rectangle { id: _firePoint; x: 62; y: -4; width: 14; height: 40; radius: 6; color: Theme.gold; antialiasing: true }
        }
        Clip { name: "CannonFire"; action: "OnFireAnimationEnd"; NumberAnimation { target: barrel; property: "scale"; from: 1.35; to: 1; duration: 160 } }
    }
    Rectangle { x: 20; y: 40; width: 38; height: 38; radius: 19; color: Theme.lip; border { width: 7; color: "#8a5a2b" } }
}
