import Kit

// Springs up above its place each time it becomes visible, and changes colour with every ten links.
Item {
    id: badge
    property int count
    property real phase: 1
    // One colour for each ten links (1 to 10, 11 to 20, …), the last from 31 on.
    readonly property color shade: [Theme.red, Theme.orange, Theme.violet, Theme.blue][Math.max(0, Math.min(Math.floor((count - 1) / 10), 3))]

    NumberAnimation on phase { running: badge.visible; from: 0; to: 1; duration: 900 }

    Slab {
        x: -width / 2
        y: -76 - 14 * badge.phase
        width: words.implicitWidth + 32
        height: 46
        lip: 4
        radius: 21
        rotation: -7
        color: badge.shade
        scale: (1 + Math.min(badge.count, 30) / 100) * (1 + 0.5 * Math.exp(-9 * badge.phase) * Math.cos(22 * badge.phase))
        opacity: Math.min(1, 4 * (1 - badge.phase))

        Row {
            id: words
            anchors.centerIn: parent
            spacing: 6

            Label { textKey: "Combo"; size: 22; color: "white" }
            Label { text: badge.count; size: 22; color: "white" }
        }
    }
}
