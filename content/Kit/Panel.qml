import Kit

// A slab around a column of children, as large as they need unless it is given a size.
Item {
    id: panel

    default property alias content: body.data
    property alias color: slab.color
    property alias radius: slab.radius
    property alias spacing: body.spacing
    property alias align: body.align
    property real padding: 2 * Theme.gap

    implicitWidth: body.implicitWidth + 2 * padding
    implicitHeight: body.implicitHeight + 2 * padding + slab.lip

    Slab {
        id: slab

        anchors.fill: parent
        radius: 24

        VBox { id: body; anchors { fill: parent; margins: panel.padding } }
    }
}
