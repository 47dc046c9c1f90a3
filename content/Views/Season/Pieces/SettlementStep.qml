import Kit

// One step of a season's settlement: a title, what it shows, and the way on.
VBox {
    id: step

    default property alias content: body.data
    property alias titleKey: heading.textKey
    property string nextAction
    property string nextKey: "SeasonNext"

    align: Qt.AlignHCenter
    spacing: Theme.margin
    visible: false

    Label { id: heading; role: Label.Heading; color: Theme.violet }
    VBox { id: body; align: Qt.AlignHCenter; spacing: Theme.gap }
    Button { objectName: step.objectName + "Next"; primary: true; textKey: step.nextKey; action: step.nextAction }
}
