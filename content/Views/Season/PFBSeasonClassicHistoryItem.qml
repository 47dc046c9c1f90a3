// One ranked fight of the season, in a mode without knock-outs.
PFBSeasonHistoryItem { kills: false }
