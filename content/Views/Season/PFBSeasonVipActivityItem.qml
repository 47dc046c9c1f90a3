import Kit

// An award that the season pass brings within reach.
Slab {
    id: item

    property int quality: 0

    implicitWidth: 96
    implicitHeight: 96
    color: [Theme.blue, Theme.violet, Theme.orange][Math.max(0, Math.min(quality, 2))]

    Script { type: "UISeasonVipActivityItem" }
    Sprite { id: m_Icon; anchors.centerIn: parent; size: 60 }
    Sparkle { anchors.fill: parent; visible: item.quality >= 2; starSize: 18 }
}
