import Kit
import "Pieces"

ResultScreen {
    id: view

    data: Script { type: "CompetitionModeSettleView" }
    OutcomeBanner { won: view.won }
    VBox {
        id: _starPage
        anchors.horizontalCenter: parent.horizontalCenter
        y: 200
        align: Qt.AlignHCenter
        spacing: 2 * Theme.gap

        StarClimb { id: _starClimb }
        Tag { id: exp; size: 28 }
    }
    Climb { id: _divisionClimb; anchors.horizontalCenter: parent.horizontalCenter; y: 90 }
    ContinueButton { id: gotoNextStepBtn; action: "OnClickNextToDivision" }
}
