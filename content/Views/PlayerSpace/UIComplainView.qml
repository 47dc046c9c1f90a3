import Kit

Dialog {
    titleKey: "ComplainTitle"

    Script { type: "UIComplainView" }
    ToggleGroup {
        id: m_Toggles

        implicitWidth: reasons.implicitWidth
        implicitHeight: reasons.implicitHeight

        Grid {
            id: reasons

            columns: 2
            columnSpacing: 48
            rowSpacing: Theme.gap

            CheckBox { round: true; textKey: "ComplainCheat"; checked: true }
            CheckBox { round: true; textKey: "ComplainUseBug" }
            CheckBox { round: true; textKey: "ComplainAbuse" }
            CheckBox { round: true; textKey: "ComplainSpam" }
        }
    }
    TextField { id: m_edtText; Layout.fillWidth: true; Layout.preferredHeight: 120; wrap: true; limit: 120; placeholderKey: "ComplainRemarkHint" }
    Button { objectName: "submit"; textKey: "ComplainSubmit"; primary: true; action: "OnClickSumit" }
}
