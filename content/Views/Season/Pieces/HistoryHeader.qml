import Kit

// The heads of the columns of the season's fights.
HBox {
    property bool kills: true

    Layout.fillWidth: true
    Layout.leftMargin: Theme.gap * 2
    Layout.rightMargin: Theme.gap * 2

    Label { Layout.preferredWidth: 56; textKey: "SeasonPlace"; role: Label.Caption; color: Theme.muted }
    Label { Layout.preferredWidth: 140; textKey: "SeasonWhen"; role: Label.Caption; color: Theme.muted }
    Label { Layout.preferredWidth: 90; visible: kills; textKey: "SeasonKillsShort"; role: Label.Caption; color: Theme.muted }
    Label { Layout.preferredWidth: 90; textKey: "SeasonComboShort"; role: Label.Caption; color: Theme.muted }
    Label { Layout.preferredWidth: 90; textKey: "SeasonClearedShort"; role: Label.Caption; color: Theme.muted }
    Label { Layout.fillWidth: true; textKey: "SeasonTimeShort"; role: Label.Caption; color: Theme.muted }
    Label { Layout.preferredWidth: 80; textKey: "SeasonExpShort"; role: Label.Caption; color: Theme.muted }
}
