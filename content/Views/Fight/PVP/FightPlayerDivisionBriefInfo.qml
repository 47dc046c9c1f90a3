import Kit
import "../../Widgets"

// It covers the player's card.
ListRow {
    anchors.fill: parent
    data: Script { type: "BaseFightPlayerDivisionBriefInfo" }
    color: Theme.paper
    padding: 10
    spacing: Theme.gap

    HeadIcon { id: _headIcon; size: 54 }
    VBox {
        spacing: 0

        DivisionLabel { Layout.fillWidth: true; size: 18 }
        DivisionStar { size: 18 }
        Label { id: _familyName; Layout.fillWidth: true; role: Label.Caption }
    }
    DivisionIcon { size: 52 }
}
