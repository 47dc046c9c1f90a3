import Kit
import "Pieces"

ResultScreen {
    data: Script { type: "UIRankDivisionFightResultView" }
    Climb { id: _climb; anchors.horizontalCenter: parent.horizontalCenter; y: 30 }
    VBox {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 488
        align: Qt.AlignHCenter

        Tag { id: _protectDivisionIsAppliedLabel; size: 24; color: Theme.green; textKey: "ResultProtected" }
        Tag { visible: _watchAdBtn.visible; size: 20; color: Theme.glass; textKey: "ResultProtectTips" }
        AdOffer { id: _watchAdBtn; textKey: "ResultProtect" }
    }
    ContinueButton { id: gotoNextStepBtn; action: "OnClickClose" }
}
