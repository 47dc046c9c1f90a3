import Kit

// Set its `props` and `icon`. With `action: "OnClickAdd"` it leads to more.
Pill {
    id: m_labCount

    property string props

    Script { type: "PropCountLabel"; set: ({ m_PropDefineName: m_labCount.props }) }
}
