import Kit
import "Pieces"

TableScreen {
    data: Script { type: "TeamModeFightResultView" }
    ResultPage {
        id: _dataPage
        teams: true
        captionKey: "WatchFightData"
        row: PlayerRow {
            data: Script { type: "FightResultRow" }
            Cell { objectName: "amount" }
            Cell { objectName: "speed" }
        }

        Heading { textKey: "DestroyedPiecesCount" }
        Heading { textKey: "ResultSpeed" }
    }
    ResultPage {
        id: _scorePage
        teams: true
        captionKey: "WatchFightScore"
        row: PlayerRow {
            data: Script { type: "FightResultRow" }
            ScoreCell {}
        }

        Heading { textKey: _scorePage.ranked ? "StarLevelExp" : "Score" }
    }
    HonorPage { id: _honorPage; teams: true }
}
