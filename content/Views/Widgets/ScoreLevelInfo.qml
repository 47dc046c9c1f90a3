import Kit

HBox {
    Script { type: "ScoreLevelInfo" }
    Label { id: _subjectText; Layout.fillWidth: true }
    Label { id: _subjectLevelText; role: Label.Heading; color: Theme.orange }
    Label { id: _subjectScore; Layout.preferredWidth: 64; horizontalAlignment: Text.AlignRight }
}
