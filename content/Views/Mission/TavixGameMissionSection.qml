import Kit

// One kind of the game hall's missions under its heading. The view hides it while it has none.
VBox {
    id: section

    property alias titleKey: heading.textKey
    readonly property alias root: list

    Layout.fillWidth: true
    spacing: Theme.gap

    Label { id: heading; role: Label.Heading; color: Theme.violet }
    VBox { id: list; Layout.fillWidth: true; spacing: Theme.gap }
}
