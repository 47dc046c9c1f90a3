import Kit

// The tab of one day of the week.
Tab {
    id: tab

    property int day: 0

    Script { type: "UIDay7Toggle"; set: ({ m_toggle: tab, m_imgLock: lock, m_imgHint: hint, m_Day: tab.day }) }
    Sprite { id: lock; anchors { right: parent.right; top: parent.top; margins: -6 } size: 22; visible: false; sprite: "🔒" }
    RedDot { id: hint; visible: false }
}
