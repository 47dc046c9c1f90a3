import Kit

Dialog {
    titleKey: "AdviceTitle"

    Script { type: "UIAdviceView" }
    TextField { id: m_input; Layout.fillWidth: true; Layout.preferredHeight: 180; wrap: true; placeholderKey: "AdviceHint" }
    Button { id: send; textKey: "FeedbackSend"; primary: true; action: "OnClickCommit" }
}
