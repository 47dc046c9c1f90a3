import Kit
import "../Widgets"

// One card pack of the draw view: its face, which opens it, the help beside it, and what it costs. Its children lie
// on the face, above the picture.
Item {
    id: pack

    default property alias content: face.content
    property color color: Theme.blue
    property alias picture: image.sprite
    property alias titleKey: title.textKey
    property alias action: face.action
    property string help
    property string helpAction  // which takes `help`
    readonly property alias button: face
    readonly property alias idle: idleGlow
    readonly property alias drawing: drawShow
    readonly property alias cost: costRow
    readonly property alias ticket: ticketRow

    Layout.fillWidth: true
    Layout.fillHeight: true

    Glow { id: idleGlow; anchors.centerIn: face; width: face.width + 60; height: width; color: pack.color }
    Button {
        id: face

        anchors { fill: parent; bottomMargin: 70 }
        color: Theme.paper

        Sprite { id: image; anchors.centerIn: parent; size: 150 }
        Label { id: title; anchors { bottom: parent.bottom; bottomMargin: 16; horizontalCenter: parent.horizontalCenter } role: Label.Heading }
    }
    Item {
        id: drawShow

        anchors.fill: face
        visible: false

        Glow { anchors.centerIn: parent; width: 320; height: 320; rays: true; color: pack.color; settles: false }
        Sprite { anchors.centerIn: parent; sprite: pack.picture; size: 180 }
    }
    Button {
        objectName: "help"
        anchors { top: parent.top; right: parent.right; margins: 8 }
        small: true
        implicitWidth: 46
        color: Theme.violet
        icon: "❔"
        action: pack.helpAction
        argument: pack.help
    }
    Row {
        anchors { bottom: parent.bottom; bottomMargin: 16; horizontalCenter: parent.horizontalCenter }
        spacing: 6

        Row {
            id: costRow

            objectName: "cost"
            spacing: 6

            Script { type: "UISlotCost"; set: ({ m_CT: currency, m_labCount: price }) }
            CurrencyIcon { id: currency; anchors.verticalCenter: parent.verticalCenter; size: 34 }
            Label { id: price; anchors.verticalCenter: parent.verticalCenter; role: Label.Heading }
        }
        Row {
            id: ticketRow

            objectName: "ticket"
            spacing: 6

            Sprite { anchors.verticalCenter: parent.verticalCenter; sprite: pack.picture; size: 40 }
            Label { anchors.verticalCenter: parent.verticalCenter; textKey: "SlotOpen"; role: Label.Heading }
        }
    }
}
