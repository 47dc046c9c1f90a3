import Kit

VBox {
    id: page

    property bool hasSearched: false

    Script { type: "UIFriendSearchPage" }
    HBox {
        TextField { id: _searchCondition; Layout.fillWidth: true; limit: 20; placeholderKey: "FriendSearchPlaceholder"; submitAction: "OnClickSearch" }
        Button { objectName: "search"; small: true; primary: true; textKey: "FriendSearch"; action: "OnClickSearch" }
    }
    RecyclingList { id: m_listAdapter; row: "Views/Friend/SearchResultItem"; emptyIcon: "🔍"; emptyKey: page.hasSearched ? "FriendNoMatch" : "FriendSearchHint" }
}
