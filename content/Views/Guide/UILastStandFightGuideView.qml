import Kit
import "Pieces"

// How the last stand is played, page by page.
View {
    Script { type: "UILastStandFightGuideView"; set: ({ m_GuideSteps: [first, second, third, last] }) }
    Backdrop { id: m_BG }
    Scrim { id: m_Mask }
    LastStandPage { id: first; picture: "🛡️"; titleKey: "LastStandGuideTitle1"; textKey: "LastStandGuideText1" }
    LastStandPage { id: second; picture: "🧱"; titleKey: "LastStandGuideTitle2"; textKey: "LastStandGuideText2" }
    LastStandPage { id: third; picture: "🎯"; titleKey: "LastStandGuideTitle3"; textKey: "LastStandGuideText3" }
    LastStandPage { id: last; picture: "🏆"; titleKey: "LastStandGuideTitle4"; textKey: "LastStandGuideText4"; closing: true }
}
