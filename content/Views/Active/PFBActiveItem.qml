import Kit

// The tab of one activity.
Tab {
    id: tab

    Script { type: "UIActiveItem"; set: ({ m_Toggle: tab }) }
    RedDot { id: m_imgHint; visible: false }
}
