import Kit
import "../Widgets"

Dialog {
    property bool allTime: false

    formType: "NormalUp"
    titleKey: allTime ? "ResultBestEver" : "ResultBestOfWeek"

    Script { type: "UIBreakRaceRankingFightResultView" }
    PlayerHeadIcon { id: _headIcon; size: 120; canClick: true; Sparkle { anchors { fill: parent; margins: -40 } } }
    Label { id: _nickname; role: Label.Strong }
    Label { id: _mapName; color: Theme.muted }
    Amount { id: _spentTime; icon: "⏱️"; role: Label.Title; color: Theme.orange }
    Button { objectName: "continue"; textKey: "ResultContinue"; primary: true; action: "OnClickClose" }
}
