import Kit

// The season's box reaches a new level: the old level's ring fills, then a green ring carries it to the new box.
Dialog {
    titleKey: "SeasonLevelUpTitle"
    panelWidth: 560
    spacing: Theme.margin
    closeAction: ""

    Script { type: "UISeasonAwardLevelUpView"; set: ({ m_Clip: "Art/Sound/LevelUp" }) }
    Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        HBox {
            id: row

            spacing: Theme.margin * 2

            Item {
                implicitWidth: 140
                implicitHeight: 140

                Item { id: m_OriginalPoint; anchors.centerIn: parent }
                Sprite { id: m_BlueRing; anchors.centerIn: parent; size: 120; sprite: "Kit/Effects/Ring.svg"; color: Theme.blue }
                Label { id: m_CurrentLevel; anchors.centerIn: parent; role: Label.Title; color: Theme.muted }
                Animator {
                    id: m_DBProgress

                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    width: 110
                    height: 14

                    ProgressBar { id: m_Progress; anchors.fill: parent; value: 0 }
                    Clip {
                        name: "newAnimation"
                        NumberAnimation { target: m_Progress; property: "value"; from: 0; to: 1; duration: 1200; easing.type: Easing.InOutQuad }
                    }
                }
            }
            Sprite { Layout.alignment: Qt.AlignVCenter; size: 56; sprite: "➡️" }
            Item {
                implicitWidth: 140
                implicitHeight: 140

                Item { id: m_Center; anchors.centerIn: parent }
                Glow { id: m_DBGreenLight; anchors.centerIn: parent; width: 210; height: 210; color: Theme.green }
                Sprite { anchors.centerIn: parent; size: 120; sprite: "SpriteAtlas/Common/SeasonBox" }
                Tag { id: m_NextLevel; anchors { right: parent.right; bottom: parent.bottom } size: 24; color: Theme.orange }
            }
        }
        Sprite { id: m_GreenRing; size: 130; sprite: "Kit/Effects/Ring.svg"; color: Theme.green }
    }
    Button { objectName: "take"; primary: true; textKey: "SeasonLevelUpGo"; action: "OnClickTake" }
}
