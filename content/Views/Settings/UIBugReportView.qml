import Kit

Dialog {
    titleKey: "BugReportTitle"
    panelWidth: 780

    Script { type: "UIBugReportView" }
    Tabs {
        Layout.alignment: Qt.AlignHCenter

        Tab { id: network; textKey: "BugKindNetwork"; selectAction: "SetReason"; argument: "NetworkReconnect" }
        Tab { id: match; textKey: "BugKindMatch"; selectAction: "SetReason"; argument: "FightMatch" }
        Tab { id: map; textKey: "BugKindMap"; selectAction: "SetReason"; argument: "Map" }
        Tab { id: settle; textKey: "BugKindSettle"; selectAction: "SetReason"; argument: "Settle" }
        Tab { id: other; textKey: "Other"; checked: true; selectAction: "SetReason"; argument: "Other" }
    }
    TextField { id: m_input; Layout.fillWidth: true; Layout.preferredHeight: 180; wrap: true; placeholderKey: "BugReportHint" }
    Button { id: send; textKey: "FeedbackSend"; primary: true; action: "OnClickCommit" }
}
