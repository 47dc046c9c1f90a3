import Kit

ResultPage {
    id: honours

    captionKey: "WatchFightHonor"
    footer: EmptyState { Layout.topMargin: Theme.margin; visible: !honours.honoured; icon: "🏅"; textKey: "ResultNoHonours" }
    row: PlayerRow {
        data: Script { type: "FightResultRow" }
        HonorLabels { Layout.preferredWidth: 640 }
    }

    Heading { Layout.preferredWidth: 640; centered: false; textKey: "WatchFightHonor" }
}
