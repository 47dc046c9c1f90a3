import Kit
import "../Widgets"
import "Pieces"

// What the end of a season gives in each division, the player's own marked.
Screen {
    titleKey: "SeasonRankAwardTitle"
    corner: [IconButton { objectName: "help"; size: 54; icon: "❓"; action: "OnClickHelp" }]

    Script { type: "UISeasonRankAwardView" }
    HBox {
        Layout.fillWidth: true

        Label { textKey: "SeasonRankAwardHint"; Layout.fillWidth: true; wrap: true; color: Theme.muted }
        SeasonTabs {}
    }
    ScrollView {
        horizontal: true

        HBox {
            id: m_Awards

            spacing: Theme.margin
            property Component row: Clickable {
                id: card

                property bool mine: false

                implicitWidth: 168
                implicitHeight: 280
                action: "OnClickAwardIcon"

                Script { type: "UISeasonRankAwardItem" }
                Slab {
                    anchors.fill: parent
                    color: card.mine ? Theme.highlight : Theme.paper
                    rimmed: true

                    DivisionIcon { id: m_Division; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 16 } size: 96 }
                    Sprite { id: m_Icon; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 128 } size: 64 }
                    Label { id: m_Amount; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 190 } role: Label.Heading }
                    Tag { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 } visible: card.mine; textKey: "SeasonRankAwardMine"; color: Theme.green }
                }
            }
        }
    }
}
