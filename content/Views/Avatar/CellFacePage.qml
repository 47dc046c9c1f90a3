import Kit

// The cell faces owned, and the one chosen at full size with a few of its tiles.
HBox {
    spacing: Theme.margin

    Script { type: "UICellFacePage" }
    Item {
        Layout.preferredWidth: 440
        Layout.fillHeight: true

        ScrollView {
            anchors.fill: parent

            VBox {
                width: parent.width

                ToggleGroup {
                    Layout.fillWidth: true
                    implicitHeight: m_ItemRoot.implicitHeight
                    allowSwitchOff: true

                    Column { id: m_ItemRoot; width: parent.width; spacing: Theme.gap; property string row: "Views/Avatar/PFBCellFaceItem" }
                }
            }
        }
        EmptyState { id: m_empty; anchors.centerIn: parent; visible: false; icon: "🧩"; textKey: "AvatarNoCellFace" }
    }
    Slab {
        id: m_preview

        property string cells: ""

        Layout.fillWidth: true
        Layout.fillHeight: true
        color: Theme.row

        Column {
            anchors.centerIn: parent
            spacing: Theme.margin

            Sprite { id: m_imgPreview; anchors.horizontalCenter: parent.horizontalCenter; size: 120 }
            Label { id: m_labPreviewTitle; anchors.horizontalCenter: parent.horizontalCenter; role: Label.Heading }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: tiles.width + 2 * Theme.margin
                height: tiles.height + 2 * Theme.margin
                radius: 24
                color: Theme.board

                Grid {
                    id: tiles

                    anchors.centerIn: parent
                    columns: 6
                    spacing: 6

                    Repeater {
                        model: 12

                        Rectangle {
                            width: 58
                            height: 58
                            radius: 12
                            color: Theme.paper

                            Sprite { anchors.centerIn: parent; size: 44; sprite: m_preview.cells ? m_preview.cells + "/Face" + ("0" + (index + 1)).slice(-2) : "" }
                        }
                    }
                }
            }
            Button { id: m_btnUse; objectName: "useCellFace"; anchors.horizontalCenter: parent.horizontalCenter; implicitWidth: 220; primary: true; action: "OnClickUse" }
        }
    }
}
