import Kit

ResultPage {
    captionKey: "WatchFightHonor"
    row: PlayerRow {
        data: Script { type: "FightResultRow" }
        HonorLabels { Layout.preferredWidth: 640 }
    }

    Heading { Layout.preferredWidth: 640; centered: false; textKey: "WatchFightHonor" }
}
