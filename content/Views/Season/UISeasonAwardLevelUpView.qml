import Kit

// The season's box reaches a new level.
Dialog {
    titleKey: "SeasonLevelUpTitle"
    panelWidth: 560
    spacing: Theme.margin
    closeAction: ""

    Script { type: "UISeasonAwardLevelUpView" }
    HBox {
        spacing: Theme.margin * 2

        Label { id: m_CurrentLevel; role: Label.Title; color: Theme.muted }
        Sprite { size: 56; sprite: "➡️" }
        Item {
            implicitWidth: 140
            implicitHeight: 140

            Glow { anchors.centerIn: parent; width: 200; height: 200 }
            Sprite { anchors.centerIn: parent; size: 120; sprite: "SpriteAtlas/Common/SeasonBox" }
            Tag { id: m_NextLevel; anchors { right: parent.right; bottom: parent.bottom } size: 24; color: Theme.orange }
        }
    }
    Button { objectName: "take"; primary: true; textKey: "SeasonLevelUpGo"; action: "OnClickTake" }
}
