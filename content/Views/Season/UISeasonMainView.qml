import Kit
import "Pieces"

// The season's track of awards, a close look at one of them, and the ways to the other season screens.
Screen {
    titleKey: "SeasonTitle"
    corner: [
        SeasonTabs {},
        IconButton { objectName: "help"; size: 54; icon: "❓"; action: "OnClickHelp" },
        IconButton { objectName: "rank"; size: 54; icon: "🏅"; action: "OnClickRank" }
    ]

    Script { type: "UISeasonMainView" }
    HBox {
        Layout.fillWidth: true
        spacing: Theme.margin

        SeasonDuration {}
        Spacer {}
        Label { id: _openTimeWindow; role: Label.Caption; color: Theme.muted }
    }
    Panel {
        Layout.fillWidth: true
        padding: Theme.gap

        ScrollView {
            id: m_scroll

            Layout.fillWidth: true
            Layout.preferredHeight: 206
            horizontal: true

            Item {
                width: m_PointAwardRoot.implicitWidth
                height: m_PointAwardRoot.implicitHeight

                // Behind the nodes' dots.
                ProgressBar { id: m_AwardSlider; y: 159; width: parent.width; height: 12 }
                HBox { id: m_PointAwardRoot; spacing: Theme.gap; property string row: "Views/Season/PFBSeasonPointAwardItem" }
            }
        }
    }
    HBox {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.margin

        Panel {
            Layout.fillWidth: true
            Layout.fillHeight: true

            HBox {
                Layout.fillWidth: true
                spacing: Theme.margin

                Sprite { id: m_Preview; size: 110 }
                VBox {
                    Layout.fillWidth: true
                    spacing: 4

                    HBox {
                        spacing: Theme.gap

                        Label { id: m_AwardName; role: Label.Heading }
                        Item {
                            id: m_AwardQuality

                            property int quality: 0

                            implicitWidth: m_labQuality.implicitWidth
                            implicitHeight: m_labQuality.implicitHeight

                            Tag { id: m_labQuality; size: 16; color: [Theme.blue, Theme.violet, Theme.orange][Math.max(0, Math.min(m_AwardQuality.quality, 2))] }
                        }
                    }
                    Label { id: m_Describe; Layout.fillWidth: true; wrap: true; color: Theme.muted }
                }
            }
        }
        VBox {
            spacing: Theme.gap

            HBox {
                spacing: Theme.gap

                Button { objectName: "missions"; icon: "📜"; textKey: "SeasonTabMissions"; action: "OnClickMission" }
                Button { objectName: "awards"; icon: "🎁"; textKey: "AwardPreview"; action: "OnClickAward" }
            }
            HBox {
                spacing: Theme.gap

                Button { objectName: "experience"; small: true; textKey: "SeasonTabExperience"; action: "OnClickExperience" }
                Button { objectName: "history"; small: true; textKey: "SeasonTabHistory"; action: "OnClickRecord" }
                Button { objectName: "preview"; small: true; textKey: "SeasonPreview"; action: "OnClickPreview" }
            }
            Button { objectName: "play"; Layout.fillWidth: true; primary: true; icon: "⚔️"; textKey: "SeasonPlay"; action: "OnClickPlay" }
        }
    }
}
