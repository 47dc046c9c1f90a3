import Kit

ListRow {
    padding: Theme.margin
    spacing: Theme.margin

    Script { type: "UIContestItem" }
    Sprite { sprite: "🏆"; size: 104 }
    VBox {
        Layout.fillWidth: true
        spacing: 4

        Label { id: m_labName; Layout.fillWidth: true; role: Label.Heading }
        ContestPlaceItem { id: m_award; Layout.fillWidth: true; place: 1 }
        HBox {
            Label { id: m_labCountSingle; color: Theme.muted }
            Sprite { Layout.leftMargin: Theme.gap; sprite: "👥"; size: 22 }
            Label { id: m_labTotalCount; Layout.fillWidth: true; color: Theme.muted }
        }
        Label { id: m_labCondition; Layout.fillWidth: true; role: Label.Caption }
    }
    Label { id: m_labTicketPrice }
    Button { objectName: "info"; textKey: "ContestDetails"; action: "OnClickInfo" }
    Button { objectName: "go"; textKey: "ContestGo"; primary: true; action: "OnClickGo" }
}
