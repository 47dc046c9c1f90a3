import Kit

ResultPage {
    captionKey: "WatchFightHonor"
    row: PlayerRow {
        data: Script { type: "FightResultRow" }
        ScrollView { Layout.preferredWidth: 640; Layout.preferredHeight: 40; Layout.fillHeight: false; horizontal: true; HonorLabels { y: 3; width: 2000 } }
    }

    Heading { Layout.preferredWidth: 640; centered: false; textKey: "WatchFightHonor" }
}
