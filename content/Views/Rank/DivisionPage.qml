import Kit
import "../Widgets"

VBox {
    id: page

    spacing: Theme.gap

    Script { type: "UIRankDivisionPage"; set: ({ m_togGroup: types, m_btnHelp: help, m_btnBox: box, m_NoDateText: empty }) }
    HBox {
        Tabs {
            id: types

            Tab { objectName: "togSeason"; textKey: "RankThisSeason"; action: "OnDivCurChange" }
            Tab { objectName: "togLastSeason"; textKey: "RankLastSeason"; action: "OnDivLastChange" }
            Tab { objectName: "togTop"; textKey: "RankTop"; action: "OnDivTopChange" }
        }
        Spacer {}
        IconButton { id: help; objectName: "help"; size: 44; icon: "❓"; action: "OnClickRankDivisionHint" }
        IconButton { id: box; objectName: "box"; size: 44; icon: "🎁"; action: "OnClickRankBoxHint" }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RecyclingList { id: m_rankList; anchors.fill: parent; row: "Views/Rank/PFBRankDivisionItem" }
        EmptyState { id: empty; anchors.centerIn: parent; icon: "🏅"; textKey: "RankNoData"; visible: false }
    }
    PFBRankDivisionItem {
        id: m_MyRankDivisionItem

        action: ""
        color: Theme.highlight
        // Under the place, how far it moved this season since this device last showed it.
        badge: DivisionArrow {
            id: m_PlaceArrow

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.verticalCenter
            anchors.topMargin: 10
            visible: false
        }
    }
}
