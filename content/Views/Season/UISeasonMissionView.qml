import Kit
import "Pieces"

// The season's missions of the day, the week and the whole season, under the box that their stars level up.
Screen {
    titleKey: "SeasonMissionTitle"

    Script { type: "UISeasonMissionView" }
    HBox {
        Layout.fillWidth: true
        spacing: Theme.margin

        Button { objectName: "back"; small: true; icon: "⬅️"; textKey: "SeasonTabTrack"; action: "OnClickBack" }
        Spacer {}
        SeasonTabs {}
    }
    Panel {
        Layout.fillWidth: true
        padding: Theme.gap

        HBox {
            Layout.fillWidth: true
            spacing: Theme.margin

            Sprite { size: 64; sprite: "SpriteAtlas/Common/SeasonBox" }
            VBox {
                spacing: 0

                Label { id: m_Level; role: Label.Heading; color: Theme.violet }
                HBox {
                    spacing: 4

                    Sprite { size: 22; sprite: "SpriteAtlas/Common/SeasonPoint" }
                    Label { id: m_Point; role: Label.Strong }
                    Label { text: "/"; role: Label.Strong; color: Theme.muted }
                    Label { id: m_MaxPoint; role: Label.Strong; color: Theme.muted }
                }
            }
            ProgressBar { id: m_Slider; Layout.fillWidth: true; height: 18 }
            Button { id: m_BuyVip; objectName: "buyVip"; primary: true; icon: "👑"; textKey: "SeasonVipOffer"; action: "OnClickGoToVIP" }
        }
    }
    Tabs {
        Tab { id: m_DefaultToggle; objectName: "dailyTab"; icon: "☀️"; textKey: "MissionDaily"; checked: true; shows: daily }
        Tab { objectName: "weeklyTab"; icon: "📅"; textKey: "MissionWeekly"; shows: weekly }
        Tab { objectName: "seasonTab"; icon: "🌟"; textKey: "SeasonWhole"; shows: whole }
    }
    Item {
        id: m_Page

        Layout.fillWidth: true
        Layout.fillHeight: true

        Script { type: "UISeasonMissionPage"; set: ({ m_DailyRoot: dailyRows, m_WeeklyRoot: weeklyRows, m_DivisionSeasonallyRoot: wholeRows }) }

        ScrollView {
            id: daily

            anchors.fill: parent

            VBox { id: dailyRows; width: parent.width; spacing: Theme.gap; property string row: "Views/Season/PFBSeasonMissionItem" }
        }
        ScrollView {
            id: weekly

            anchors.fill: parent
            visible: false

            VBox { id: weeklyRows; width: parent.width; spacing: Theme.gap; property string row: "Views/Season/PFBSeasonMissionItem" }
        }
        ScrollView {
            id: whole

            anchors.fill: parent
            visible: false

            VBox { id: wholeRows; width: parent.width; spacing: Theme.gap; property string row: "Views/Season/PFBSeasonMissionItem" }
        }
    }
}
