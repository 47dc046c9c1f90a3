import Kit

Dialog {
    titleKey: "LikeRewardsTitle"
    panelWidth: 620

    Script { type: "UILikeHeadFrameView" }
    HBox {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false

        Sprite { sprite: "💖"; size: 30 }
        Label { textKey: "LikeRewardsYours"; color: Theme.muted }
        Label { id: m_labLikes; role: Label.Heading }
    }
    VBox { id: m_ItemRoot; Layout.fillWidth: true; spacing: Theme.gap; property string row: "Views/PlayerSpace/PFBLikeAwardItem" }
    Label { Layout.fillWidth: true; wrap: true; role: Label.Caption; color: Theme.muted; textKey: "LikeRewardsHint" }
}
