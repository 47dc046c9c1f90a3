import Kit

// One ranked fight of the season.
ListRow {
    id: row

    property bool kills: true

    Script { type: "UISeasonHistoryItem"; set: ({ m_TextColor: [Theme.green, Theme.red] }) }
    Tag { id: m_Place; Layout.preferredWidth: 56; size: 20; color: Theme.violet }
    Label { id: m_Time; Layout.preferredWidth: 140; color: Theme.muted }
    Label { id: m_KillCount; Layout.preferredWidth: 90; visible: row.kills; role: Label.Strong }
    Label { id: m_MaxComboCount; Layout.preferredWidth: 90; role: Label.Strong }
    Label { id: m_ErasedCellsCount; Layout.preferredWidth: 90; role: Label.Strong }
    Label { id: m_Duration; Layout.fillWidth: true; role: Label.Strong }
    Label { id: m_ExpDelta; Layout.preferredWidth: 80; role: Label.Heading }
}
