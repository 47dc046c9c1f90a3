import Kit
import "Pieces"

ResultScreen {
    id: view

    property int placesGained: 0

    data: Script { type: "ContestFightResultView" }
    Panel {
        y: 40
        width: parent.width
        height: 560
        radius: 32

        HBox {
            Label { id: _contestRanking; Layout.leftMargin: 16; role: Label.Heading }
            Glyph { visible: view.placesGained !== 0; size: 22; sign: view.placesGained > 0 ? Glyph.Up : Glyph.Down; color: view.placesGained > 0 ? Theme.green : Theme.red }
            Spacer {}
            ButtonTabs {}
        }
        HBox {
            Layout.rightMargin: 116
            spacing: 0

            Spacer {}
            Heading { textKey: "ResultThisRound" }
            Heading { textKey: "ResultTotal" }
        }
        ScrollView {
            VBox {
                id: playerRecordsRoot

                property Component row: PlayerRow {
                    data: Script { type: "ContestFightResultItem" }
                    Tag { id: evalutionFrame1; textKey: "ResultMvp"; color: Theme.orange }
                    Tag { id: evalutionFrame2; Layout.leftMargin: Theme.gap; textKey: "ResultCombo" }
                    Cell { id: score }
                    Cell { id: totalScore }
                }

                width: parent.width
                spacing: 4
            }
        }
    }
    OutcomeBanner { won: view.won }
    Tag { id: _remainFightCount; y: 622; size: 24; color: Theme.glass }
    Button { objectName: "lobby"; anchors { right: parent.right; bottom: parent.bottom } textKey: "ResultToLobby"; action: "OnClickBackToLobby" }
}
