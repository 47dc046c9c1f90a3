import Kit

VBox {
    Script { type: "UIFriendRecommendPage" }
    RecyclingList { id: m_listAdapter; row: "Views/Friend/SearchResultItem"; emptyKey: "FriendNoSuggestions" }
    HBox {
        Layout.alignment: Qt.AlignRight
        Layout.fillWidth: false

        Button { objectName: "others"; small: true; textKey: "FriendOthers"; action: "OnClickChangeBatch" }
        Button { objectName: "addAll"; small: true; primary: true; textKey: "FriendAddAll"; action: "OnClickBatchAdd" }
    }
}
