import Kit
import "../../Widgets"

ListRow {
    data: Script { type: "PlayerScoreDivisionInfo" }
    color: Theme.paper

    HeadIcon { id: headIcon; size: 44 }
    Label { id: nickname }
    Label { id: division; color: Theme.violet }
    Label { id: stars; color: Theme.orange }
}
