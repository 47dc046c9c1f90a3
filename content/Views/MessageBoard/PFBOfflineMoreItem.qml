import Kit

// Asks for the next page of older messages.
Button {
    objectName: "more"
    small: true
    color: Theme.paper
    textKey: "BoardMore"
    action: "OnClickMore"

    Script { type: "UIOffineMessageMore" }
}
