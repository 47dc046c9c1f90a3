import Kit
import "Pieces"
import "../Widgets"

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

            Item {
                id: m_transform

                implicitWidth: 64
                implicitHeight: 64

                Sprite { anchors.fill: parent; sprite: "SpriteAtlas/Common/SeasonBox" }
                Item { id: m_VipTransform; anchors.centerIn: parent }  // what the pass's stars fly in
                Rectangle {
                    anchors { right: parent.right; bottom: parent.bottom; margins: -6 }
                    width: 30
                    height: 30
                    radius: 15
                    color: Theme.orange

                    DropCoinText { id: m_DropText; anchors.centerIn: parent; role: Label.Strong; color: "white" }
                }
                // The box bursts open as a new level is reached.
                Animator {
                    id: m_DBBox

                    anchors.centerIn: parent
                    width: 64
                    height: 64
                    visible: false

                    Pop { id: burst; anchors.centerIn: parent; width: 150; height: 150; color: Theme.gold; visible: false }
                    Sprite { id: bigBox; anchors.fill: parent; sprite: "SpriteAtlas/Common/SeasonBox" }
                    Clip {
                        name: "newAnimation"
                        SequentialAnimation {
                            PropertyAction { target: burst; property: "visible"; value: true }
                            NumberAnimation { target: bigBox; property: "scale"; from: 1; to: 1.6; duration: 220; easing.type: Easing.OutBack }
                            NumberAnimation { target: bigBox; property: "scale"; to: 1; duration: 260; easing.type: Easing.InOutQuad }
                            PropertyAction { target: burst; property: "visible"; value: false }
                        }
                    }
                }
            }
            VBox {
                spacing: 0

                Label { id: m_Level; role: Label.Heading; color: Theme.violet }
                HBox {
                    spacing: 4

                    Sprite { size: 22; sprite: "SpriteAtlas/Common/SeasonPoint" }
                    DropCoinText { id: m_Point; role: Label.Strong }
                    Label { text: "/"; role: Label.Strong; color: Theme.muted }
                    DropCoinText { id: m_MaxPoint; role: Label.Strong; color: Theme.muted }
                }
            }
            ProgressBar { id: m_Slider; Layout.fillWidth: true; height: 18 }
            Button { id: m_btnAutoTake; objectName: "takeAll"; icon: "🎁"; textKey: "SeasonTakeAll"; action: "AutoTakeBox" }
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
