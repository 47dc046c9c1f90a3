import Kit
import "Pieces"

// Three pages on what a season offers; the last leads to its track.
Dialog {
    titleKey: "SeasonPreviewTitle"
    panelWidth: 720
    closeAction: ""

    Script { type: "UISeasonAwardPreviewView"; set: ({ m_AwardImgs: [icon0, icon1, icon2], m_AwardSlots: [slot0, slot1, slot2] }) }
    SettlementStep {
        id: m_FirstPreview

        objectName: "first"
        titleKey: "SeasonPreviewFirst"
        nextAction: "OnClickFirstNext"

        Sprite { size: 110; sprite: "SpriteAtlas/Common/SeasonPoint" }
        Label { textKey: "SeasonPreviewFirstText"; Layout.preferredWidth: 600; wrap: true; centered: true }
    }
    SettlementStep {
        id: m_SecondPreview

        objectName: "second"
        titleKey: "SeasonPreviewSecond"
        nextAction: "OnClickSecondNext"

        HBox {
            spacing: Theme.margin

            Slab { id: slot0; implicitWidth: 120; implicitHeight: 120; Sprite { id: icon0; anchors.centerIn: parent; size: 80 } }
            Slab { id: slot1; implicitWidth: 120; implicitHeight: 120; Sprite { id: icon1; anchors.centerIn: parent; size: 80 } }
            Slab { id: slot2; implicitWidth: 120; implicitHeight: 120; Sprite { id: icon2; anchors.centerIn: parent; size: 80 } }
        }
        Label { textKey: "SeasonPreviewSecondText"; Layout.preferredWidth: 600; wrap: true; centered: true }
    }
    SettlementStep {
        id: m_ThirdPreview

        objectName: "third"
        titleKey: "SeasonPreviewThird"
        nextAction: "OnClickThirdNext"
        nextKey: "SeasonPreviewGo"

        Sprite { size: 110; sprite: "🏆" }
        Label { textKey: "SeasonPreviewThirdText"; Layout.preferredWidth: 600; wrap: true; centered: true }
    }
}
