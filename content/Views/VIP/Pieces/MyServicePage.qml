import Kit
import "../../Widgets"

// The player's own membership, and a preview of each level's awards and privileges, which keep room for a few rows.
VBox {
    spacing: Theme.gap

    Script {
        type: "UIVIPMyPage"
        set: ({
            m_labBtnBuy: m_btnBuy, m_labBtnDayAward: m_btnDayAward, m_labBtnWeekAward: m_btnWeekAward,
            m_sprSliderHandleUp: "SpriteAtlas/VIP/GrowUp", m_sprSliderHandleDown: "SpriteAtlas/VIP/GrowDown",
            m_sprSliderFillH: "SpriteAtlas/VIP/Badge2", m_sprSliderFillL: "SpriteAtlas/VIP/BadgeOff"
        })
    }
    Panel {
        Layout.fillWidth: true
        color: Theme.row
        padding: 12
        spacing: 4

        HBox {
            Layout.fillWidth: true
            spacing: Theme.margin

            VipIcon { id: m_VIPIcon; size: 44 }
            VBox {
                Layout.fillWidth: true
                spacing: 2

                Label { id: m_labMyLevel; Layout.fillWidth: true; role: Label.Heading }
                HBox {
                    Layout.fillWidth: true
                    spacing: Theme.margin

                    Label { id: m_labMyGrow; color: Theme.muted }
                    Label { id: m_labTimeOut; Layout.fillWidth: true; size: 16; color: Theme.violet }
                }
            }
            Button { id: m_btnBuy; objectName: "buy"; primary: true; action: "OnClickBuy" }
        }
        HBox {
            Layout.fillWidth: true

            Sprite { id: m_imgSliderFill; size: 32 }
            ProgressBar {
                id: m_Slider

                Layout.fillWidth: true
                height: 22
                implicitHeight: 22
                color: Theme.gold

                Label { id: m_labSlide; anchors.centerIn: parent; size: 16; role: Label.Strong }
            }
            Sprite { id: m_imgSliderHandle; size: 32 }
        }
    }
    HBox {
        Layout.fillWidth: true
        spacing: Theme.gap

        RoundButton { id: m_btnPre; objectName: "previous"; size: 48; sign: Glyph.Previous; action: "OnClickLeft" }
        LevelAwards {
            Label { id: m_labDayAwardTitle; role: Label.Strong }
            Row { id: m_pnlDayAwardRoot; spacing: Theme.gap; property string row: "Views/Award/PFBAwardItem" }
            HBox {
                Button { id: m_btnDayAward; objectName: "dayAward"; small: true; color: Theme.green; action: "OnClickTakeDayAward" }
                Button { objectName: "dayPreview"; small: true; color: Theme.row; textKey: "VIPPreviewAwards"; action: "OnClickDayPreview" }
            }
        }
        LevelAwards {
            Label { id: m_labWeekAwardTitle; role: Label.Strong }
            Row { id: m_pnlWeekAwardRoot; spacing: Theme.gap; property string row: "Views/Award/PFBAwardItem" }
            HBox {
                Button { id: m_btnWeekAward; objectName: "weekAward"; small: true; color: Theme.green; action: "OnClickTakeWeekAward" }
                Button { objectName: "weekPreview"; small: true; color: Theme.row; textKey: "VIPPreviewAwards"; action: "OnClickWeekPreview" }
            }
        }
        RoundButton { id: m_btnNext; objectName: "next"; size: 48; sign: Glyph.Next; action: "OnClickRight" }
    }
    Label { id: m_labPrivilegesTitle; role: Label.Strong }
    ScrollView {
        Layout.fillWidth: true
        Layout.fillHeight: true

        VBox { id: m_pnlPrivileges; width: parent.width; spacing: Theme.gap; property string row: "Views/VIP/PFBVIPPrivilege" }
    }
}
