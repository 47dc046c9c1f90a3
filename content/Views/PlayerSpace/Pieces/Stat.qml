import Kit

// A number of the statistics, over its caption.
Slab {
    id: stat

    default property alias value: line.data
    property string captionKey

    Layout.fillWidth: true
    implicitHeight: 92
    color: Theme.row
    radius: 20
    lip: 4

    VBox {
        anchors { fill: parent; margins: Theme.gap; bottomMargin: Theme.gap + stat.lip }
        align: Qt.AlignHCenter
        spacing: 2

        HBox { id: line; Layout.alignment: Qt.AlignHCenter; Layout.fillWidth: false; spacing: 6 }
        Label { role: Label.Caption; textKey: stat.captionKey; color: Theme.muted }
    }
}
