import Kit
import "../Widgets"
import "Pieces"

ResultScreen {
    data: Script { type: "UITakePVPDropPointView" }
    Banner { anchors.horizontalCenter: parent.horizontalCenter; textKey: "PointCurrency" }
    Glow { anchors.centerIn: coin; width: 520; height: 520; rays: true }
    Sprite {
        id: coin
        anchors.horizontalCenter: parent.horizontalCenter
        y: 170
        size: 220
        sprite: "SpriteAtlas/Common/Point"

        NumberAnimation on scale { running: coin.visible; from: 0; to: 1; duration: 600; easing.type: Easing.OutBack }
    }
    DropCoinText { id: _pointAmount; anchors.horizontalCenter: parent.horizontalCenter; y: 410; size: 88 }
    AdOffer { id: _adTakeBtn; anchors.horizontalCenter: parent.horizontalCenter; y: 536; width: 260; textKey: "ResultDouble" }
    ContinueButton { action: "OnClickContinue" }
}
