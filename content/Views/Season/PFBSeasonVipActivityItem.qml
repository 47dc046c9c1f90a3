import Kit

// An award that the season pass brings within reach.
Slab {
    id: item

    property int quality: 0

    implicitWidth: 96
    implicitHeight: 96
    color: [Theme.blue, Theme.violet, Theme.orange][Math.max(0, Math.min(quality, 2))]

    Script { type: "UISeasonVipActivityItem" }
    // One light for each quality: rare, epic, legend.
    Glow { objectName: "rareEffect"; anchors.centerIn: parent; width: 110; height: 110; visible: item.quality <= 0; color: "white" }
    Glow { objectName: "epicEffect"; anchors.centerIn: parent; width: 130; height: 130; visible: item.quality === 1; color: Theme.highlight }
    Glow { objectName: "legendEffect"; anchors.centerIn: parent; width: 150; height: 150; visible: item.quality >= 2; color: Theme.gold; rays: true }
    Sprite { id: m_Icon; anchors.centerIn: parent; size: 60 }
    Sparkle { anchors.fill: parent; visible: item.quality >= 2; starSize: 18 }
}
