import Kit

// A title on a violet slab.
Slab {
    id: banner

    property alias text: caption.text
    property alias textKey: caption.textKey
    // What lies on the caption, such as its scripts.
    property alias captionData: caption.data
    // The corners of each glyph of the caption (`topLeft`, `topRight`, `bottomLeft`, `bottomRight`), or none.
    property var gradient: null

    // Whole, and not only its words, by what lies over every view, as the broadcast bar and the toasts.
    readonly property bool keptClear: visible

    implicitWidth: Math.max(caption.implicitWidth + 80, 280)
    implicitHeight: 72
    color: Theme.violet
    radius: 24

    Label {
        id: caption

        anchors { fill: parent; leftMargin: 24; rightMargin: 24 }
        size: 32
        centered: true
        shrink: true
        color: Theme.textOn(banner.color)
        shadow: banner.lipColor
        gradient: banner.gradient ? [banner.gradient.topLeft, banner.gradient.topRight, banner.gradient.bottomLeft, banner.gradient.bottomRight] : []
    }
}
