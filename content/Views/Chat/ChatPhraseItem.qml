import Kit

// One phrase of the fight chat's picker.
Button {
    id: phrase

    Layout.fillWidth: true
    small: true
    color: Theme.blue
    text: label.text
    action: "OnClick"

    Script { type: "ChatPhraseData" }
    // Holds the phrase for the code; the caption shows it.
    Label { id: label; visible: false }
}
