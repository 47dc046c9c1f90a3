import Kit

Screen {
    titleKey: "ContestListTitle"
    corner: [Button { objectName: "help"; small: true; textKey: "ContestHelpTitle"; action: "OnClickHelp" }]

    Script { type: "UIContestListView" }
    EmptyState { id: m_empty; visible: false; icon: "🏆"; textKey: "ContestNoneOpen" }
    ScrollView {
        VBox { id: m_ItemRoot; width: parent.width; spacing: 2 * Theme.gap; property string row: "Views/Contest/PFBContestItem" }
    }
}
