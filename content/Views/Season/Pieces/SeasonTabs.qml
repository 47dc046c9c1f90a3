import Kit

// The tabs that lead from one season screen to another.
HBox {
    spacing: Theme.gap

    Script { type: "UISeasonType" }
    Button { objectName: "tabTrack"; small: true; icon: "🌟"; textKey: "SeasonTabTrack"; action: "OnClickSeasonAward" }
    Button { objectName: "tabMissions"; small: true; icon: "📜"; textKey: "SeasonTabMissions"; action: "OnClickSeasonMission" }
    Button { objectName: "tabExperience"; small: true; icon: "📖"; textKey: "SeasonTabExperience"; action: "OnClickSeasonExp" }
    Button { objectName: "tabHistory"; small: true; icon: "🕓"; textKey: "SeasonTabHistory"; action: "OnClickSeasonHistory" }
    Button { objectName: "tabRankAward"; small: true; icon: "🏆"; textKey: "SeasonTabRankAward"; action: "OnClickRankAward" }
}
