import Kit
import "Pieces"

ResultScreen {
    id: view

    data: Script { type: "UIRankScoreFightResultView" }
    OutcomeBanner { won: view.won }
    Glow { anchors.centerIn: medal; width: 480; height: 480; rays: true; visible: view.won }
    Place {
        id: medal
        anchors.horizontalCenter: parent.horizontalCenter
        y: 200
        size: 140
        place: view.place

        NumberAnimation on scale { running: medal.visible; from: 0; to: 1.5; duration: 700; easing.type: Easing.OutBack }
    }
    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 440
        padding: Theme.margin

        Label { id: exp; role: Label.Title }
    }
    ContinueButton { action: "OnClickClose" }
    WatchCorner { id: _watchOffer }
}
