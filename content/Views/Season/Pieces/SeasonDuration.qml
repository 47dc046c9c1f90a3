import Kit

// The season's name, its dates and the time that it has left.
VBox {
    spacing: 2

    Script { type: "UISeasonDuration" }
    HBox {
        spacing: Theme.gap

        Label { id: m_SeasonTheme; role: Label.Caption; color: Theme.muted }
        Label { id: m_SeasonName; role: Label.Heading; color: Theme.violet }
    }
    HBox {
        spacing: Theme.gap

        Label { id: m_SeasonDuration; role: Label.Caption; color: Theme.muted }
        Tag { id: m_TimeRemaining; size: 16 }
    }
}
