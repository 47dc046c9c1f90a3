import Kit

// One level of the table.
ListRow {
    spacing: Theme.margin

    Script { type: "UIVIPHelpItem" }
    Label { id: m_Level; Layout.preferredWidth: 80 - Theme.gap; role: Label.Strong; color: Theme.violet }
    Label { id: m_ThresholdGrowth; Layout.preferredWidth: 100 }
    Item {
        Layout.preferredWidth: 140
        implicitHeight: m_DailyDiamond.implicitHeight

        Label { id: m_DailyDiamond; anchors.verticalCenter: parent.verticalCenter }
        Sprite { anchors { left: m_DailyDiamond.right; leftMargin: 4; verticalCenter: parent.verticalCenter } sprite: "SpriteAtlas/Common/Diamond"; size: 22 }
    }
    VBox {
        Layout.fillWidth: true
        spacing: 0

        Label { id: m_Award1; Layout.fillWidth: true; size: 16 }
        Label { id: m_Award2; Layout.fillWidth: true; size: 16 }
    }
    Label { id: m_Service; Layout.preferredWidth: 180 - Theme.gap; size: 16 }
}
