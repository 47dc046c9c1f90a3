import Kit
import "Pieces"

// Only highlights a control, over every other screen.
View {
    formType: "Guide"
    freezesInput: false

    Script { type: "UIClickHintView"; set: ({ _guideHighlightMask: shade }) }
    GuideMask { id: shade; strength: 0.6; effect: null }
}
