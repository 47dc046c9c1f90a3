import Kit
import "Pieces"

StatusCard {
    width: 272
    height: 121

    Script { type: "FightPlayerStatus" }
    SmallBoard { id: _cellCheckerboard; anchors { fill: parent; leftMargin: 66; rightMargin: 4; topMargin: 38; bottomMargin: 4 } }
    PointerArea { anchors.fill: parent; action: "OnClickButton" }
}
