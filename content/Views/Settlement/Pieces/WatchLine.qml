import Kit

// That the others race on, and the offer to watch them, which shows only while they do. Its user adds the script.
HBox {
    visible: false

    Label { textKey: "ResultOthersRaceOn"; color: Theme.muted }
    Spacer {}
    Button { objectName: "spectateBtn"; small: true; textKey: "ResultSpectate"; icon: "👀"; action: "OnClickSpectate" }
}
