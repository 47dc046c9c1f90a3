import Kit

// Children side by side. Inactive ones take no room.
RowLayout {
    spacing: 2 * Theme.gap
}
