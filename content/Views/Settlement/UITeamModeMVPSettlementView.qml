import Kit
import "Pieces"

ResultScreen {
    id: view

    data: Script { type: "UITeamModeMVPSettlementView" }
    OutcomeBanner { won: view.won }
    TeamGroup { id: _team1; y: 90 }
    TeamGroup { id: _team2; y: 90; anchors.right: parent.right }
    ContinueButton { action: "OnClickContinue" }
}
