import Kit

// What one place wins; `place` is its number.
HBox {
    id: item

    property int place: 1

    spacing: 6

    Script { type: "UIFContestAwardItem"; set: ({ Index: item.place }) }
    Sprite { id: m_imgIcon; size: 28; sprite: ["🥇", "🥈", "🥉"][item.place - 1] ?? "" }
    Label { id: m_labTitle; role: Label.Strong; color: Theme.violet }
    Label { id: m_labAward; Layout.fillWidth: true; role: Label.Strong }
}
