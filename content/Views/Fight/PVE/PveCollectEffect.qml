import Kit

// A cleared face on its way to the target that it counts for.
Item {
    width: 64
    height: 64

    Script { type: "PVECollectEffect"; set: ({ m_Duration: 0.6 }) }
    Glow { anchors.centerIn: parent; width: 120; height: 120 }
    Sprite { id: m_Img; anchors.fill: parent }
}
