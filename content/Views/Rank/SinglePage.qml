import Kit

// The times on one board file; the board's picture stands where the portrait stands on the other pages.
VBox {
    id: page

    property var portraitPanel: null
    property var boardPanel: null
    property var preview: null

    spacing: Theme.gap

    Script {
        type: "UIRankSinglePage"
        set: ({ m_togGroup: types, m_btnHelp: help, m_btnBox: box, m_NoDateText: empty, m_Avatar: page.portraitPanel, m_pnlMap: page.boardPanel, m_imgPreview: page.preview })
    }
    HBox {
        z: 1

        Tabs {
            id: types

            Tab { objectName: "togAll"; textKey: "RankAll"; action: "OnRankAllChange" }
            Tab { objectName: "togFriend"; textKey: "RankFriends"; action: "OnRankFriendChange" }
        }
        Dropdown { id: m_ddMaps; Layout.preferredWidth: 240; action: "OnGridChange" }
        Spacer {}
        IconButton { id: help; objectName: "help"; size: 44; icon: "❓"; action: "OnClickHelp" }
        IconButton { id: box; objectName: "box"; size: 44; icon: "🎁"; action: "OnClickBox" }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        RecyclingList { id: m_rankList; anchors.fill: parent; row: "Views/Rank/PFBRankSingleItem" }
        EmptyState { id: empty; anchors.centerIn: parent; icon: "⏱️"; textKey: "RankNoTimes"; visible: false }
    }
    PFBRankSingleItem { id: m_item; action: ""; color: Theme.highlight }
}
