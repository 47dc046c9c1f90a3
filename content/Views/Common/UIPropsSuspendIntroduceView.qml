import Kit

View {
    formType: "PopUp"
    freezesInput: false

    Script { type: "UIPropsSuspendIntroduceView"; set: ({ _posOffset: 60 }) }
    Panel {
        id: _contentRectTransform

        width: 340

        Label { id: _text; wrap: true }
    }
}
