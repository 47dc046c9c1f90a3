import Kit
import "../Achiev"
import "../MessageBoard"
import "../Widgets"
import "Pieces"

Screen {
    id: space

    property bool own: false

    titleKey: "PlayerSpaceTitle"

    Script { type: "UIPlayerSpaceView" }
    HBox {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.margin

        Tabs {
            id: m_pnlTypes

            vertical: true
            Layout.preferredWidth: 200

            Tab { objectName: "togHome"; icon: "🏡"; textKey: "SpaceHome"; checked: true; shows: m_InfoHome }
            Tab { objectName: "togPhoto"; icon: "📷"; textKey: "SpacePhotos"; shows: m_PhotoPage; selectAction: "OnClickPhoto" }
            Tab { objectName: "togHonour"; icon: "🏅"; textKey: "SpaceHonours"; shows: m_HonourPage; selectAction: "OnClickHonour" }
            Tab { objectName: "togOfflineMessage"; icon: "📝"; textKey: "BoardTitle"; shows: m_OfflineMessagePage; selectAction: "OnClickOfflinePage" }
            Tab { objectName: "togAchiev"; icon: "🏆"; textKey: "SpaceAchievements"; visible: space.own; shows: achievPage }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            PlayerInfoHome { id: m_InfoHome; anchors.fill: parent }
            PhotoPage { id: m_PhotoPage; anchors.fill: parent }
            HonourPage { id: m_HonourPage; anchors.fill: parent }
            OfflineMessagePage { id: m_OfflineMessagePage; anchors.fill: parent }
            AchivPage { id: achievPage; anchors.fill: parent }
        }
    }
}
