import Kit
import "../Widgets"
import "Pieces"

PersonalScreen {
    id: view

    property bool newTier: false  // the score has reached the next tier

    data: Script { type: "UIFunModePersonalFightResultView" }
    HBox {
        Item {
            implicitWidth: 84
            implicitHeight: 84

            Glow { anchors.centerIn: parent; width: 220; height: 220; rays: true; visible: view.newTier }
            Sparkle { anchors.centerIn: parent; width: 160; height: 160; count: 6; starSize: 22; visible: view.newTier }
            ScoreIcon { anchors.centerIn: parent; size: 84 }
        }
        ScoreLevelLabel { role: Label.Heading }
        Tag { visible: view.newTier; textKey: "ResultNewTier"; color: Theme.orange }
        Spacer {}
        Label { textKey: "Score"; color: Theme.muted }
        Label { id: _score; role: Label.Title; color: Theme.orange; Script { type: "TextGradient"; set: ({ vertexGradient: Theme.goldNumber }) } }
        Tag { id: _doubleMark; text: "×2"; color: Theme.red }
        Sprite { id: _vipScoreAddition; size: 32 }
        Sprite { id: _vipCoinDropAddition; size: 32 }
    }
    HBox {
        Figure { id: _eraseCount; Label { id: _erasePieceCountText; y: 58; width: parent.width; role: Label.Caption; centered: true } }
        Figure { id: _speed; captionKey: "ResultSpeed" }
        Figure { id: _maxCombo; captionKey: "ResultCombo" }
    }
    HonorLabels { id: _honors; Layout.fillWidth: true }
    WatchLine { id: _watchOffer; Layout.fillWidth: true; data: Script { type: "WatchOffer" } }
}
