import Kit
import "Pieces"

PvpFightFrame {
    data: Script { type: "LineContestFightView" }
    tools: Tab { id: _rankingsSwitch; icon: "🏆"; shows: rankings }

    IdleWarning { id: _afkCountdown }
    Banner { id: _obsoleteScoreHint; anchors.centerIn: parent }
    Panel {
        id: rankings
        anchors { right: parent.right; bottom: parent.bottom; margins: 12 }
        width: 320

        data: Script { type: "ContestShortRankingsPnl" }

        Label { id: _title; Layout.fillWidth: true; role: Label.Strong }
        VBox {
            id: _root
            Layout.fillWidth: true
            property Component row: HBox {
                id: line
                property int place
                property string nickname
                property int score

                Tag { text: line.place }
                Label { Layout.fillWidth: true; text: line.nickname }
                Label { text: line.score }
            }
        }
        Label { id: _obsoleteText; role: Label.Caption; wrap: true }
    }
}
