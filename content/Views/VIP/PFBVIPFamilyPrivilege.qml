import Kit

// One privilege of a VIP who heads his family: its badge lights while he is one.
ListRow {
    Script { type: "UIVIPFamilyPrivilege"; set: ({ m_sprFrameH: "SpriteAtlas/VIP/Badge2", m_sprFrameL: "SpriteAtlas/VIP/BadgeOff" }) }
    Sprite { id: m_imgFrame; size: 40 }
    Label { id: m_labText; Layout.fillWidth: true; wrap: true }
}
