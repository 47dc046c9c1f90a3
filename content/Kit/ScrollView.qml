import Kit

// Scrolls its children, which is usually one VBox, Column or Grid with `width: parent.width`.
Flickable {
    id: view

    property string widget: "ScrollView"
    property bool horizontal: false

    Layout.fillWidth: true
    Layout.fillHeight: true
    clip: true
    flickableDirection: horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
    contentWidth: horizontal ? contentItem.childrenRect.x + contentItem.childrenRect.width : width
    contentHeight: horizontal ? height : contentItem.childrenRect.y + contentItem.childrenRect.height
    boundsBehavior: Flickable.DragOverBounds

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
