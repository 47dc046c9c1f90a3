import Kit

// One level of the table.
ListRow {
    spacing: Theme.margin

    Script { type: "UIVIPHelpItem" }
    Label { id: m_Level; Layout.preferredWidth: 80 - Theme.gap; role: Label.Strong; color: Theme.violet }
    Label { id: m_ThresholdGrowth; Layout.preferredWidth: 100 }
    Label { id: m_DailyDiamond; Layout.preferredWidth: 140 }
    VBox {
        Layout.fillWidth: true
        spacing: 0

        Label { id: m_Award1; Layout.fillWidth: true; size: 16 }
        Label { id: m_Award2; Layout.fillWidth: true; size: 16 }
    }
    Label { id: m_Service; Layout.preferredWidth: 180 - Theme.gap; size: 16 }
}
