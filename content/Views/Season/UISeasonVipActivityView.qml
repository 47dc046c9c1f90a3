import Kit

// The offer of the season pass, with the awards that its stars bring within reach.
Dialog {
    titleKey: "SeasonVipTitle"
    panelWidth: 760
    spacing: Theme.margin

    Script { type: "UISeasonVipActivityView" }
    HBox {
        spacing: Theme.margin

        Sprite { size: 96; sprite: "SpriteAtlas/Common/SeasonVip" }
        VBox {
            Layout.fillWidth: true
            spacing: 4

            Label { textKey: "SeasonVipPitch"; Layout.fillWidth: true; wrap: true; role: Label.Strong }
            Label { id: m_TextCanUnlockCount; Layout.fillWidth: true; wrap: true; color: Theme.muted }
        }
    }
    Panel {
        Layout.fillWidth: true
        padding: Theme.gap

        ScrollView {
            Layout.fillWidth: true
            Layout.preferredHeight: 104
            horizontal: true

            HBox { id: m_AwardRoot; spacing: Theme.gap; property string row: "Views/Season/PFBSeasonVipActivityItem" }
        }
    }
    Button { objectName: "buy"; primary: true; icon: "👑"; textKey: "SeasonVipBuy"; action: "OnClickBuy" }
}
