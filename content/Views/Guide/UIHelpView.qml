import Kit

// The rules in short, from the mode picker and the matching screen.
Dialog {
    titleKey: "HelpTitle"
    panelWidth: 720

    Script { type: "UIHelpView" }
    ListRow { Sprite { sprite: "🔗"; size: 40 } Label { Layout.fillWidth: true; textKey: "HelpRuleLink"; wrap: true } }
    ListRow { Sprite { sprite: "🏁"; size: 40 } Label { Layout.fillWidth: true; textKey: "HelpRuleRace"; wrap: true } }
    ListRow { Sprite { sprite: "🪄"; size: 40 } Label { Layout.fillWidth: true; textKey: "HelpRuleProps"; wrap: true } }
    ListRow { Sprite { sprite: "🛡️"; size: 40 } Label { Layout.fillWidth: true; textKey: "HelpRuleLastStand"; wrap: true } }
    Button { id: lastStandGuide; textKey: "HelpLastStandGuide"; primary: true; action: "OnClickShowGuideView" }
}
