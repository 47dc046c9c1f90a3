import Kit

// One ranked fight of the season; the row that uses it says whether it counts knock-outs.
ListRow {
    id: row

    property bool kills: true
    readonly property Item killCount: killLabel

    Tag { id: m_Place; Layout.preferredWidth: 56; size: 20; color: Theme.violet }
    Label { id: m_Time; Layout.preferredWidth: 140; color: Theme.muted }
    Label { id: killLabel; Layout.preferredWidth: 90; visible: row.kills; role: Label.Strong }
    Label { id: m_MaxComboCount; Layout.preferredWidth: 90; role: Label.Strong }
    Label { id: m_ErasedCellsCount; Layout.preferredWidth: 90; role: Label.Strong }
    Label { id: m_Duration; Layout.fillWidth: true; role: Label.Strong }
    Label { id: m_ExpDelta; Layout.preferredWidth: 80; role: Label.Heading }
}
