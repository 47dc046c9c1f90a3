import Kit

// The game hall's missions, and the first portal's: the titles come from the button that opened it.
Screen {
    Script { type: "UITavixGameMissionView"; set: ({ m_Title1: heading, m_Title2: subtitle, m_GrowRoot: grow.root, m_RegistRoot: regist.root, m_DailyRoot: daily.root, m_VIPGrowRoot: null, m_SuperVIPRoot: null, m_YearVIPRoot: null, m_VIPGuideRoot: null }) }
    Label { id: heading; objectName: "heading"; role: Label.Title; color: Theme.violet }
    Label { id: subtitle; Layout.topMargin: -Theme.gap * 2; color: Theme.muted }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ScrollView {
            anchors.fill: parent

            VBox {
                width: parent.width
                spacing: Theme.margin

                TavixGameMissionSection { id: regist; titleKey: "TavixGameHallRegist" }
                TavixGameMissionSection { id: daily; titleKey: "TavixGameHallDaily" }
                TavixGameMissionSection { id: grow; titleKey: "TavixGameHallGrow" }
            }
        }
        EmptyState { anchors.centerIn: parent; visible: !grow.visible && !regist.visible && !daily.visible; icon: "🌙"; textKey: "TavixGameNoMissions" }
    }
}
