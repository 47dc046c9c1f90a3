import Kit

// Children one below the other. Inactive ones take no room.
ColumnLayout {
    property int align: Qt.AlignLeft  // for the children that have no `Layout.alignment` of their own
    property bool built: false

    function alignChildren() {
        if (!built || align === Qt.AlignLeft)
            return
        for (let i = 0; i < children.length; ++i) {
            if (!children[i].Layout.alignment)
                children[i].Layout.alignment = align
        }
    }

    spacing: Theme.gap
    onChildrenChanged: alignChildren()
    onBuiltChanged: alignChildren()
    Component.onCompleted: built = true
    Component.onDestruction: built = false
}
