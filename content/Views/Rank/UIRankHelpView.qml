import Kit

// How the adventure's boards are counted, by topic.
Dialog {
    titleKey: "RankHelpTitle"
    panelWidth: 720

    Script { type: "UIRankHelpView"; set: ({ m_pnlTypes: topics }) }
    Tabs {
        id: topics

        Tab { objectName: "togPass"; icon: "🗺️"; textKey: "RankPVEPass"; shows: passText }
        Tab { objectName: "togStar"; icon: "⭐"; textKey: "RankPVEStar"; shows: starText }
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: 200

        Label { id: passText; anchors.fill: parent; wrap: true; visible: false; textKey: "RankHelpPass" }
        Label { id: starText; anchors.fill: parent; wrap: true; visible: false; textKey: "RankHelpStar" }
    }
    Button { objectName: "ok"; textKey: "Confirm"; primary: true; action: "OnClickClose" }
}
