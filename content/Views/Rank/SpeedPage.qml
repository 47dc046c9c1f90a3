import Kit

VBox {
    id: page

    property var portraitPanel: null

    spacing: Theme.gap

    Script { type: "UIRankSpeedPage"; set: ({ m_togGroup: types, m_btnHelp: help, m_btnBox: box, m_NoDateText: empty, m_Avatar: page.portraitPanel }) }
    HBox {
        Tabs {
            id: types

            Tab { objectName: "togWeek"; textKey: "RankThisWeek"; action: "OnRankWeekChange" }
            Tab { objectName: "togTop"; textKey: "RankTop"; action: "OnRankTopChange" }
        }
        Spacer {}
        IconButton { id: help; objectName: "help"; size: 44; icon: "❓"; action: "OnClickHelp" }
        IconButton { id: box; objectName: "box"; size: 44; icon: "🎁"; action: "OnClickBox" }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RecyclingList { id: m_rankList; anchors.fill: parent; row: "Views/Rank/PFBRankSpeedItem" }
        EmptyState { id: empty; anchors.centerIn: parent; icon: "🏅"; textKey: "RankNoData"; visible: false }
    }
}
