import Kit

// One line of the family's log.
ListRow {
    Label { id: _logContent; Layout.fillWidth: true; wrap: true }
    Label { id: _datetime; role: Label.Caption; color: Theme.muted }

    Script { type: "FamilyLogRow" }
}
