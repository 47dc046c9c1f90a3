import Kit

VBox {
    id: page

    readonly property var firstType: thisWeek

    spacing: Theme.gap

    Script { type: "UIRankScorePage"; set: ({ m_togGroup: types, m_btnHelp: help, m_btnBox: box, m_NoDateText: empty }) }
    HBox {
        Tabs {
            id: types

            Tab { id: thisWeek; objectName: "togWeek"; textKey: "RankThisWeek"; action: "OnScoreWeekChange" }
            Tab { objectName: "togLastWeek"; textKey: "RankLastWeek"; action: "OnScorePreWeekChange" }
            Tab { objectName: "togTop"; textKey: "RankTop"; action: "OnScoreTopChange" }
        }
        Spacer {}
        IconButton { id: help; objectName: "help"; size: 44; icon: "❓"; action: "OnClickRankScoreHint" }
        IconButton { id: box; objectName: "box"; size: 44; icon: "🎁"; action: "OnClickRankBoxHint" }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RecyclingList { id: m_rankList; anchors.fill: parent; row: "Views/Rank/PFBRankScoreItem" }
        EmptyState { id: empty; anchors.centerIn: parent; icon: "🏅"; textKey: "RankNoData"; visible: false }
    }
    PFBRankScoreItem { id: m_MyRankScoreItem; action: ""; color: Theme.highlight }
}
