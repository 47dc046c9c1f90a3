import Kit
import "../../Widgets"

// The place and the player, then the row's own columns, then the one button that the view's tabs have chosen.
ListRow {
    id: line

    default property alias columns: cells.data
    property bool mine: false
    property int place: 0
    property int button: 0

    highlighted: mine
    // Toasts and the broadcast bar keep off the player's own row.
    readonly property bool keptClear: mine
    implicitHeight: Math.max(cells.implicitHeight + 12, 58)
    spacing: 12

    Script { type: "FightResultBaseItem" }
    Place { place: line.place }
    PlayerHeadIcon { id: headIcon; size: 50; canClick: true }
    PlayerSexIcon { id: playerSex }
    NicknameLabel { id: nickname; Layout.fillWidth: true }
    HBox { id: cells; Layout.fillWidth: false; spacing: 0 }
    Item {
        implicitWidth: 88
        implicitHeight: 46

        LikeButton { id: _likeBtnButton; visible: !line.mine && line.button === 0 }
        Button { id: addFriendBtn; visible: !line.mine && line.button === 1; small: true; icon: "🤝"; action: "OnClickAddFriend" }
        Button { id: reportCheaterBtn; visible: !line.mine && line.button === 2; small: true; icon: "🚩"; color: Theme.paper; action: "OnClickReportCheater" }
    }
}
