import Kit
import "Pieces"

// Every season that the player took part in, the newest on top.
Screen {
    titleKey: "SeasonTabExperience"

    Script { type: "UISeasonExperienceView" }
    HBox {
        Layout.fillWidth: true

        Label { id: m_YearLable; role: Label.Heading; color: Theme.violet }
        Spacer {}
        SeasonTabs {}
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ScrollView {
            anchors.fill: parent

            VBox { id: m_ItemRoot; width: parent.width; spacing: Theme.gap; property string row: "Views/Season/PFBSeasonExperienceItem" }
        }
        EmptyState { id: m_empty; anchors.centerIn: parent; icon: "📖"; textKey: "SeasonNoExperience" }
    }
}
