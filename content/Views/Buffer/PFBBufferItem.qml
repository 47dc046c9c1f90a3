import Kit

Pill {
    id: pill

    implicitWidth: 140
    plus: false
    enabled: true
    action: "OnClick"

    Script { type: "UIBufferItem"; set: ({ m_imgIcon: pill, m_labCountDown: pill }) }
}
