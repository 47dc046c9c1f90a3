import Kit
import "../Lobby/Pieces"

Dialog {
    titleKey: "ContestModesTitle"
    panelWidth: 640

    Script { type: "UIChooseContestModeView" }
    Label { textKey: "ContestModesHint"; wrap: true; centered: true; Layout.fillWidth: true }
    HBox {
        spacing: 20

        ModeTile { objectName: "teamCup"; implicitWidth: 248; implicitHeight: 240; color: Theme.green; picture: "🤝"; titleKey: "ContestModeTeams"; captionKey: "ContestModeSoon"; action: "OnClickInTheDeveloping" }
        ModeTile { objectName: "league"; implicitWidth: 248; implicitHeight: 240; color: Theme.violet; picture: "📅"; titleKey: "ContestModeLeague"; captionKey: "ContestModeSoon"; action: "OnClickInTheDeveloping" }
    }
    Button { objectName: "help"; textKey: "ContestHelpTitle"; action: "OnClickHelp" }
}
