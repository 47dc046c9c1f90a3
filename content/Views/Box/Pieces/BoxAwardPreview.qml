import Kit

// What a box may hold.
VBox {
    spacing: Theme.gap

    Script { type: "UIBoxAwardPreviewPage"; set: ({ m_Items: [item0, item1, item2, item3, item4, item5] }) }
    Label { textKey: "BoxMayHold"; role: Label.Strong; color: Theme.muted }
    HBox {
        spacing: Theme.gap

        BoxAwardPreviewItem { id: item0 }
        BoxAwardPreviewItem { id: item1 }
        BoxAwardPreviewItem { id: item2 }
        BoxAwardPreviewItem { id: item3 }
        BoxAwardPreviewItem { id: item4 }
        BoxAwardPreviewItem { id: item5 }
    }
}
