import Kit

Tabs {
    Tab { objectName: "like"; checked: true; icon: "👍"; textKey: "ResultLike"; selectAction: "OnClickGiveLike" }
    Tab { objectName: "befriend"; icon: "🤝"; textKey: "ResultBefriend"; selectAction: "OnClickAddFriend" }
    Tab { objectName: "report"; icon: "🚩"; textKey: "ResultReport"; selectAction: "OnClickReportCheater" }
}
