import Kit
import "../Widgets"

Dialog {
    titleKey: "LobbyFriends"
    formType: "NormalUp"
    panelWidth: 1000
    panelHeight: 620

    Script { type: "UIFriendView" }
    HBox {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.margin

        Tabs {
            vertical: true

            Tab { id: m_togFriend; icon: "🤝"; textKey: "LobbyFriends"; checked: true; shows: friendPage }
            Tab { id: m_togRequest; icon: "📬"; textKey: "FriendRequests"; shows: requestPage; FriendRequestDot {} }
            Tab { objectName: "suggested"; icon: "✨"; textKey: "FriendSuggested"; shows: recommendPage }
            Tab { objectName: "find"; icon: "🔍"; textKey: "FriendSearch"; shows: searchPage }
            Tab { objectName: "blocked"; icon: "🚫"; textKey: "FriendBlocked"; shows: blockPage }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            FriendPage { id: friendPage; anchors.fill: parent }
            RequestPage { id: requestPage; anchors.fill: parent }
            RecommendPage { id: recommendPage; anchors.fill: parent }
            SearchPage { id: searchPage; anchors.fill: parent }
            BlockPage { id: blockPage; anchors.fill: parent }
        }
    }
}
