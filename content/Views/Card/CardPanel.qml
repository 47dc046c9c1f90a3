import Kit

// Every card of the player, over the carry bag of the current suit.
ColumnLayout {
    spacing: Theme.gap

    Script { type: "UICardPanel" }
    ScrollView {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Grid { id: m_HaveItemRoot; columns: 6; spacing: Theme.gap; property string row: "Views/Card/PFBCardItem" }
    }
    HBox {
        Layout.fillWidth: true

        Label { textKey: "CardsCarried"; color: Theme.muted }
        CardCarryBag { id: m_CarryBag; objectName: "carryBag" }
    }
}
