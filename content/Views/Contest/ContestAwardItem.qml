import Kit

ListRow {
    id: row

    property int place: 0

    Script { type: "UIContestAwardItem" }
    Sprite { size: 36; sprite: ["🥇", "🥈", "🥉"][row.place] ?? "" }
    Label { id: m_labTitle; Layout.fillWidth: true }
    Label { id: m_labAward; role: Label.Strong }
}
