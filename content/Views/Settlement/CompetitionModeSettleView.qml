import Kit
import "Pieces"

ResultScreen {
    id: view

    data: Script { type: "CompetitionModeSettleView" }
    OutcomeBanner { won: view.won }
    Climb { id: _climb; anchors.horizontalCenter: parent.horizontalCenter; y: 90 }
    Tag { id: exp; anchors.horizontalCenter: parent.horizontalCenter; y: 550; size: 24 }
    ContinueButton { id: gotoNextStepBtn; action: "OnClickClose" }
}
