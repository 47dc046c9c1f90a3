import Kit

// A long list whose code makes only the rows in view. While it counts no row, it shows its empty state.
ScrollView {
    id: list

    property var row: null  // a template's path or a Component, unless the code makes the rows
    property real spacing: Theme.gap
    property int count: 0
    property alias emptyKey: empty.textKey
    property alias emptyIcon: empty.icon

    widget: "RecyclingList"
    contentHeight: 0

    EmptyState { id: empty; parent: list; anchors.centerIn: parent; visible: list.count === 0 && textKey !== "" }
}
