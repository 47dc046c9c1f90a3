import Kit
import "../Widgets"
import "Pieces"

PersonalScreen {
    data: Script { type: "UIFunModePersonalFightResultView" }
    HBox {
        ScoreIcon { size: 84 }
        ScoreLevelLabel { role: Label.Heading }
        Spacer {}
        Label { textKey: "Score"; color: Theme.muted }
        Label { id: _score; role: Label.Title; color: Theme.orange }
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
}
