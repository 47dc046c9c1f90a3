import Kit
import "Pieces"

TableScreen {
    data: Script { type: "SoloModeFightResultView" }
    ResultPage {
        id: _propsPage
        captionKey: "WatchFightData"
        row: PlayerRow {
            data: Script { type: "FightResultRow" }
            Cell { objectName: "clear" }
            Cell { objectName: "combo" }
            Cell { objectName: "speed" }
            ScoreCell {}
        }

        Heading { textKey: "DestroyedPiecesCount" }
        Heading { textKey: "ResultCombo" }
        Heading { textKey: "ResultSpeed" }
        Heading { opacity: _propsPage.scored; textKey: _propsPage.ranked ? "StarLevelExp" : "Score" }
    }
    ResultPage {
        id: _nopropsPage
        captionKey: "WatchFightData"
        row: PlayerRow {
            data: Script { type: "FightResultRow" }
            Cell { objectName: "spentTime" }
            Cell { objectName: "combo" }
            Cell { objectName: "speed" }
            ScoreCell {}
        }

        Heading { textKey: "FightingSpentTime" }
        Heading { textKey: "ResultCombo" }
        Heading { textKey: "ResultSpeed" }
        Heading { opacity: _nopropsPage.scored; textKey: _nopropsPage.ranked ? "StarLevelExp" : "Score" }
    }
    HonorPage { id: _honorPage }
    extras: Button {
        id: spectateBtn

        data: Script { type: "WatchOffer" }
        visible: false
        textKey: "ResultSpectate"
        icon: "👀"
        color: Theme.paper
        action: "OnClickSpectate"
    }
}
