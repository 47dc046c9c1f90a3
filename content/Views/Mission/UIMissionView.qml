import Kit

Screen {
    titleKey: "MissionTitle"

    Script { type: "UIMissionView"; set: ({ m_Pages: [daily, weekly, chapter] }) }
    Tabs {
        Tab { id: m_DefaultToggle; objectName: "dailyTab"; icon: "☀️"; textKey: "MissionDaily"; checked: true; shows: daily; MissionDot { kinds: ["mhtDay"] } }
        Tab { objectName: "weeklyTab"; icon: "📅"; textKey: "MissionWeekly"; shows: weekly; MissionDot { kinds: ["mhtWeek"] } }
        Tab { objectName: "chapterTab"; icon: "🗺️"; textKey: "MissionChapter"; shows: chapter; MissionDot { kinds: ["mhtPVE"] } }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        MissionPage { id: daily; anchors.fill: parent; type: "Daily"; takeAllAction: "OnClickTakeAllDayPoint" }
        MissionPage { id: weekly; anchors.fill: parent; type: "Weekly"; takeAllAction: "OnClickTakeAllWeekPoint" }
        MissionPage { id: chapter; anchors.fill: parent; type: "Chapter"; hasTrack: false; takeAllAction: "OnClickTakeAllPVE" }
    }
}
