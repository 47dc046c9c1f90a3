import Kit
import "../Widgets"

Dialog {
    titleKey: "RankTitle"
    formType: "NormalUp"
    panelWidth: 1200
    panelHeight: 660

    Script { type: "UIRankView"; set: ({ m_togDefaultRank: togScore, m_togDefaultType: m_ScorePage.firstType }) }
    HBox {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.margin

        Tabs {
            id: m_Page

            vertical: true
            Layout.preferredWidth: 190

            Script { type: "UITabPage" }
            Tab { id: togScore; objectName: "togScore"; icon: "🏆"; textKey: "RankScore"; shows: m_ScorePage }
            Tab { objectName: "toglDivision"; icon: "🛡️"; textKey: "RankDivision"; shows: m_DivPage }
            Tab { objectName: "toglPVEPass"; icon: "🗺️"; textKey: "RankPVEPass"; shows: m_PassPage }
            Tab { objectName: "toglPVEStar"; icon: "⭐"; textKey: "RankPVEStar"; shows: m_StarPage }
            Tab { objectName: "ToWhole"; icon: "⏱️"; textKey: "RankWhole"; shows: m_SpeedPage }
            Tab { objectName: "ToSingle"; icon: "🎯"; textKey: "RankSingle"; shows: m_SinglePage }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScorePage { id: m_ScorePage; anchors.fill: parent; visible: false }
            DivisionPage { id: m_DivPage; anchors.fill: parent; visible: false }
            PVEPassPage { id: m_PassPage; anchors.fill: parent; visible: false }
            PVEStarPage { id: m_StarPage; anchors.fill: parent; visible: false }
            SpeedPage { id: m_SpeedPage; anchors.fill: parent; visible: false; portraitPanel: sidePanel }
            SinglePage { id: m_SinglePage; anchors.fill: parent; visible: false; portraitPanel: sidePanel; boardPanel: boardPanel; preview: m_imgPreview }
        }
        VBox {
            Layout.fillWidth: false
            Layout.preferredWidth: 240
            Layout.fillHeight: true

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Rectangle {
                    id: sidePanel

                    anchors.fill: parent
                    visible: false
                    radius: 24
                    color: "#fff4dc"

                    RolePortrait { id: m_Avatar; anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: m_labActiveNickName.top; size: 200 }
                    NicknameLabel { id: m_labActiveNickName; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin } centered: true }
                }
                Rectangle {
                    id: boardPanel

                    anchors.fill: parent
                    visible: false
                    radius: 24
                    color: "#fff4dc"

                    Rectangle {
                        anchors.centerIn: parent
                        width: 190
                        height: 170
                        radius: 24
                        color: Theme.board

                        Sprite { id: m_imgPreview; anchors.centerIn: parent; size: 120 }
                    }
                }
            }
            Button { objectName: "space"; Layout.fillWidth: true; icon: "🏡"; textKey: "RankSpace"; action: "OnClickSpace" }
        }
    }
}
