import Kit
import "../Widgets"
import "Pieces"

// The end of a season, told once: how far the player came and its close award, then where they start anew.
Dialog {
    titleKey: "SeasonSettlementTitle"
    panelWidth: 640
    closeAction: ""

    Script { type: "UISeasonSettlementView" }
    SettlementStep {
        id: m_PreSeasonRank

        objectName: "preSeason"
        titleKey: "SeasonSettlementPrevious"
        nextAction: "OnClickPreSeasonNext"
        preSeasonName: m_PreSeasonLable
        preSeasonIcon: m_PreIcon
        preSeasonDivision: m_PreDivsionLabel

        Label { id: m_PreSeasonLable; textKey: "SeasonSettlementLastSeason"; role: Label.Strong }
        DivisionIcon { id: m_PreIcon; size: 128 }
        DivisionLabel { id: m_PreDivsionLabel; height: 32 }
    }
    SettlementStep {
        id: m_SeasonBox

        objectName: "seasonBox"
        titleKey: "SeasonSettlementBox"
        nextAction: "OnClickSeasonBoxNext"
        nextKey: "SeasonSettlementOpen"
        preSeasonName: m_BoxSeasonLable

        Label { id: m_BoxSeasonLable; textKey: "SeasonSettlementLastSeason"; role: Label.Strong }
        Item {
            implicitWidth: 180
            implicitHeight: 160

            Glow { anchors.centerIn: parent; rays: true }
            Sprite { anchors.centerIn: parent; size: 128; sprite: "SpriteAtlas/Common/SeasonBox" }
        }
    }
    SettlementStep {
        id: m_NoData

        objectName: "noData"
        titleKey: "SeasonSettlementNoData"
        nextAction: "OnClickNoDataNext"
        preSeasonName: m_NoDataLable

        Label { id: m_NoDataLable; textKey: "SeasonSettlementLastSeason"; role: Label.Strong }
        Sprite { size: 96; sprite: "🌱" }
        Label { textKey: "SeasonSettlementNoDataHint"; Layout.preferredWidth: 520; wrap: true; color: Theme.muted }
    }
    SettlementStep {
        id: m_SeasonRank

        objectName: "seasonRank"
        titleKey: "SeasonSettlementNew"
        nextAction: "OnClickRankNext"
        seasonName: m_RankLable

        Label { id: m_RankLable; role: Label.Strong }
        DivisionIcon { id: m_DivisionIcon; size: 128 }
        DivisionLabel { id: m_DivsionLabel; height: 32 }
    }
}
