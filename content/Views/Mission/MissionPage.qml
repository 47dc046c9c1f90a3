import Kit

// The missions of one kind, under the track of the points that they earn.
VBox {
    id: page

    property string type: "Daily"
    property bool hasTrack: true
    property string takeAllAction: ""

    spacing: Theme.margin

    Script {
        type: "UIMissionPage"
        set: ({ m_Type: page.type, m_btnAwards: page.hasTrack ? [marker0, marker1, marker2, marker3] : [] })
    }
    HBox {
        Layout.fillWidth: true
        spacing: Theme.margin

        Panel {
            Layout.fillWidth: true
            visible: page.hasTrack
            padding: Theme.gap

            HBox {
                Layout.fillWidth: true
                spacing: Theme.margin

                VBox {
                    spacing: 0

                    Label { textKey: "MissionPoints"; role: Label.Caption; color: Theme.muted }
                    Label { id: m_pointValue; role: Label.Heading; color: Theme.violet }
                }
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 72
                    Layout.rightMargin: 24

                    ProgressBar { id: m_Slider; anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: -6 } height: 16 }
                    Item {
                        anchors.fill: m_Slider

                        MissionPointMarker { id: marker0 }
                        MissionPointMarker { id: marker1 }
                        MissionPointMarker { id: marker2 }
                        MissionPointMarker { id: marker3 }
                    }
                }
            }
        }
        Spacer { visible: !page.hasTrack }
        Button {
            objectName: "takeAll"
            visible: page.takeAllAction !== ""
            primary: true
            textKey: "MissionTakeAll"
            action: page.takeAllAction
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ScrollView {
            anchors.fill: parent

            VBox { id: m_ItemRoot; width: parent.width; spacing: Theme.gap; property string row: "Views/Mission/PFBMissionItem" }
        }
        EmptyState { id: m_imgBlock; anchors.centerIn: parent; icon: "🌙"; textKey: "MissionNothingToDo" }
    }
}
