import Kit

// A white name in the top bar, on the glass that the counters have, so that it reads on any sky. It holds one label,
// which fills it, and is as wide as that label's text.
Rectangle {
    default property alias content: inner.data
    readonly property Item label: inner.children.length > 0 ? inner.children[0] : null

    implicitWidth: (label ? label.implicitWidth : 0) + 24
    implicitHeight: 38
    Layout.maximumWidth: implicitWidth
    visible: label !== null && label.text !== ""
    radius: height / 2
    color: Theme.glass

    Item { id: inner; anchors { fill: parent; leftMargin: 12; rightMargin: 12 } }
}
