import Kit

// How a season works.
Dialog {
    titleKey: "SeasonHelpViewTitleText"
    panelWidth: 720
    spacing: Theme.margin

    Script { type: "UIBaseView" }
    Repeater {
        model: [["🌟", "SeasonHelpStars"], ["🎁", "SeasonHelpTrack"], ["👑", "SeasonHelpPass"], ["🏆", "SeasonHelpEnd"]]

        HBox {
            required property var modelData

            Layout.fillWidth: true
            spacing: Theme.margin

            Sprite { size: 48; sprite: modelData[0] }
            Label { Layout.fillWidth: true; wrap: true; textKey: modelData[1] }
        }
    }
}
