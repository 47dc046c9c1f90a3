import Kit

// One row of a list, with its children side by side. Give it an `action` to make all of it a button.
PointerArea {
    id: row

    default property alias content: body.data
    property bool highlighted: false
    property bool silent: !action
    property color color: highlighted ? Theme.highlight : Theme.row
    property alias spacing: body.spacing
    property real padding: 2 * Theme.gap

    widget: "Button"
    Layout.fillWidth: true
    implicitWidth: body.implicitWidth + 2 * padding
    implicitHeight: Math.max(body.implicitHeight + 1.5 * padding, 56)

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: row.action && row.interactable && row.hovered ? Qt.darker(row.color, row.pressed ? 1.08 : 1.03) : row.color
    }
    HBox { id: body; anchors { fill: parent; leftMargin: row.padding; rightMargin: row.padding } }
}
