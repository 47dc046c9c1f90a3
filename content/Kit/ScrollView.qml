import Kit

// Scrolls its children, which is usually one VBox, Column or Grid with `width: parent.width`.
Flickable {
    id: view

    property string widget: "ScrollView"
    property bool horizontal: false
    property rect extent  // of the children

    Layout.fillWidth: true
    Layout.fillHeight: true
    clip: true
    flickableDirection: horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
    contentWidth: horizontal ? extent.right : width
    contentHeight: horizontal ? height : extent.bottom
    boundsBehavior: Flickable.DragOverBounds
    Component.onCompleted: {
        extent = contentItem.childrenRect  // the first reading announces a change, which a binding would take for a loop
        extent = Qt.binding(() => contentItem.childrenRect)
    }

    Rectangle {
        readonly property real share: view.horizontal ? view.visibleArea.widthRatio : view.visibleArea.heightRatio

        parent: view
        visible: view.horizontal ? view.contentWidth > view.width + 1 : view.contentHeight > view.height + 1
        x: view.horizontal ? view.visibleArea.xPosition * view.width : view.width - width
        y: view.horizontal ? view.height - height : view.visibleArea.yPosition * view.height
        width: view.horizontal ? share * view.width : 5
        height: view.horizontal ? 5 : share * view.height
        radius: 2.5
        color: Theme.muted
        opacity: view.moving ? 0.6 : 0.25
    }
}
