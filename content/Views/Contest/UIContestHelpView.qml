import Kit

Dialog {
    titleKey: "ContestHelpTitle"
    panelWidth: 720

    Script { type: "UIBaseView" }
    Repeater {
        model: [["🎟️", "ContestHelpEnter"], ["🏁", "ContestHelpRounds"], ["🚪", "ContestHelpLeaving"], ["🏆", "ContestHelpPrizes"]]

        ListRow {
            Sprite { sprite: modelData[0]; size: 48 }
            Label { Layout.fillWidth: true; wrap: true; textKey: modelData[1] }
        }
    }
}
