import Kit

VBox {
    id: page

    spacing: Theme.gap

    Script { type: "UIRankPVEStarPage"; set: ({ m_togGroup: types, m_btnHelp: help, m_btnBox: box, m_NoDateText: empty, MMyRankPvePassItem: ownRow }) }
    HBox {
        Tabs {
            id: types

            Tab { objectName: "togWeek"; textKey: "RankThisWeek"; action: "OnCurChange" }
            Tab { objectName: "togLastWeek"; textKey: "RankLastWeek"; action: "OnLastChange" }
        }
        Spacer {}
        IconButton { id: help; objectName: "help"; size: 44; icon: "❓"; action: "OnClickHint" }
        IconButton { id: box; objectName: "box"; size: 44; icon: "🎁"; action: "OnClickBox" }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RecyclingList { id: m_rankList; anchors.fill: parent; row: "Views/Rank/PFBRankPVEStarItem" }
        EmptyState { id: empty; anchors.centerIn: parent; icon: "🏅"; textKey: "RankNoData"; visible: false }
    }
    PFBRankPVEStarItem { id: ownRow; objectName: "MMyRankPvePassItem"; action: ""; color: Theme.highlight }
}
