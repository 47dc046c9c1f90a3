import Kit
import "../../Widgets"

// The player's figure and place on the left, and their card on the right.
ResultScreen {
    id: personal

    default property alias card: sheet.data
    property bool listsAllPlayers: true
    property bool medal: true       // the first three places show as medals
    property bool byLeaving: false  // the win came as the others left

    Item {
        width: 420
        height: 590

        OutcomeBanner { won: personal.won; byLeaving: personal.byLeaving }
        Glow { anchors.centerIn: _avatar; width: 440; height: 440; visible: personal.won; rays: true }
        RolePortrait { id: _avatar; anchors.horizontalCenter: parent.horizontalCenter; y: 120; size: 350 }
        Slab {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 380
            height: 100

            Place { id: placeBadge; x: 14; anchors.verticalCenter: parent.verticalCenter; size: 76; place: personal.place; medal: personal.medal }
            NicknameLabel { id: _nickname; x: 100; width: 266; anchors.verticalCenter: parent.verticalCenter; size: 28 }
        }
    }
    Panel {
        x: 452
        y: (590 - height) / 2
        width: 780
        padding: Theme.margin
        radius: 32

        VBox { id: sheet; Layout.fillWidth: true; spacing: 12 }
        Drops { id: _fightResultDropPoint; Layout.topMargin: 4 }
    }
    Button {
        objectName: "allPlayers"
        anchors.bottom: parent.bottom
        visible: personal.listsAllPlayers
        textKey: "ResultAllPlayers"
        icon: "📋"
        color: Theme.paper
        action: "OnClickShowAllPlayerFightResult"
    }
    WaysOn { view: personal }
}
