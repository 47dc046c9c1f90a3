import Kit
import "Pieces"

PersonalScreen {
    data: Script { type: "UICompetitionPersonalFightResultView" }
    DivisionLine {
        Label { textKey: "StarLevelExp"; color: Theme.muted }
        Label { id: _score; role: Label.Title; color: Theme.orange; Script { type: "TextGradient"; set: ({ vertexGradient: Theme.goldNumber }) } }
    }
    HBox {
        Figure { id: _eraseCount; captionKey: "DestroyedPiecesCount" }
        Figure { id: _speed; captionKey: "ResultSpeed" }
        Figure { id: _maxCombo; captionKey: "ResultCombo" }
    }
    HBox {
        HonorLabels { id: _honors; Layout.fillWidth: true }
        Button { small: true; color: Theme.paper; textKey: "WatchFightHonor"; action: "OnClickHonorIndroduce" }
    }
}
