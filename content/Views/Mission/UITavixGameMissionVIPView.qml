import Kit
import "../Widgets"

// The missions of the game hall's club, Skyshard, with the ways to join it and to its home.
Screen {
    titleKey: "TavixGameVipTitle"
    corner: [
        Button { objectName: "home"; small: true; icon: "🏠"; textKey: "TavixGameVipHome"; action: "OnClickOpenTavixWeb" },
        Button { objectName: "join"; small: true; primary: true; icon: "🔷"; textKey: "TavixGameOpenVip"; action: "OnClickBuyTavixGame" }
    ]

    Script { type: "UITavixGameMissionView"; set: ({ m_Title1: null, m_Title2: null, m_GrowRoot: null, m_RegistRoot: null, m_DailyRoot: null, m_VIPGrowRoot: vipDaily.root, m_SuperVIPRoot: superDaily.root, m_YearVIPRoot: yearDaily.root, m_VIPGuideRoot: guide.root }) }
    HBox {
        Layout.fillWidth: true
        spacing: Theme.margin

        PlayerHeadIcon { objectName: "myHead"; size: 72; isSelf: true }
        NicknameLabel { Layout.fillWidth: true; isSelf: true; size: 24 }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ScrollView {
            anchors.fill: parent

            VBox {
                width: parent.width
                spacing: Theme.margin

                TavixGameMissionSection { id: guide; titleKey: "TavixGameVipGuide" }
                TavixGameMissionSection { id: vipDaily; titleKey: "TavixGameVipDaily" }
                TavixGameMissionSection { id: superDaily; titleKey: "TavixGameSuperVipDaily" }
                TavixGameMissionSection { id: yearDaily; titleKey: "TavixGameYearVipDaily" }
            }
        }
        EmptyState { anchors.centerIn: parent; visible: !guide.visible && !vipDaily.visible && !superDaily.visible && !yearDaily.visible; icon: "🔷"; textKey: "TavixGameNoMissions" }
    }
}
