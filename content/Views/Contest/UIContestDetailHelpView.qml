import Kit

Dialog {
    title: " "  // the contest's name
    panelHeight: 400

    Script { type: "UIContestDetailHelpView"; set: ({ m_labName: titleBanner }) }
    Tabs {
        Layout.alignment: Qt.AlignHCenter

        Tab { id: m_firstTab; textKey: "ContestOutline"; checked: true; shows: outline }
        Tab { objectName: "rules"; textKey: "ContestRules"; shows: m_labRule }
        Tab { objectName: "prizes"; textKey: "ContestPrizes"; shows: m_AwardItems }
    }
    VBox {
        id: outline

        align: Qt.AlignHCenter

        Sprite { sprite: "🏆"; size: 120 }
        Label { id: m_labOutline; Layout.fillWidth: true; wrap: true; centered: true }
    }
    Label { id: m_labRule; Layout.fillWidth: true; wrap: true; centered: true }
    VBox { id: m_AwardItems; Layout.fillWidth: true; property Component row: ContestAwardItem {} }
    Spacer {}
}
