import Kit

Dialog {
    titleKey: "PveGuide"
    panelWidth: 720
    panelHeight: 580

    Script { type: "UIPVEGuideView" }
    HBox {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.margin

        Tabs {
            id: m_Root

            property Component row: Tab {
                id: m_Toggle

                Script { type: "UIPVEGuideItem" }
            }

            Layout.preferredWidth: 220
            vertical: true
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: 24
            color: Theme.board

            Slab {
                anchors.centerIn: parent
                width: 190
                height: 202
                radius: 36
                lip: 12

                Sprite { id: m_Img; anchors.centerIn: parent; size: 130 }
            }
            Rectangle {
                id: m_empty

                anchors.fill: parent
                radius: 24
                color: Theme.paper

                EmptyState { anchors.centerIn: parent; icon: "🎓"; textKey: "PveGuideEmpty" }
            }
        }
    }
}
