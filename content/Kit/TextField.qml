import Kit

// A line or a box of text for the player to type in, with a hint while it is empty.
Rectangle {
    id: field

    readonly property string widget: "TextField"
    property alias text: input.text
    property string placeholderKey
    property string placeholder: placeholderKey ? (Stage.textRevision, Stage.text(field, placeholderKey)) : ""
    property int limit: 0
    property bool masked: false
    property bool digitsOnly: false
    property bool wrap: false
    property bool interactable: true
    property string action
    property string changeAction
    property Item target
    readonly property bool editing: input.activeFocus

    function beginEdit() {
        input.forceActiveFocus()
    }

    function endEdit() {
        input.focus = false
    }

    implicitWidth: 320
    implicitHeight: wrap ? 128 : 52
    radius: 16
    color: interactable ? "white" : Theme.row
    border { width: 3; color: editing ? Theme.blue : Theme.well }
    onVisibleChanged: if (!visible) endEdit()

    RegularExpressionValidator { id: digits; regularExpression: /[0-9]*/ }
    TextInput {
        id: input

        anchors { fill: parent; margins: 3; leftMargin: 16; rightMargin: 16 }
        topPadding: field.wrap ? 10 : 0
        clip: true
        enabled: field.interactable
        activeFocusOnTab: true
        selectByMouse: true
        color: Theme.ink
        selectionColor: Theme.blue
        font { family: Theme.font; bold: true; pixelSize: 20 }
        verticalAlignment: field.wrap ? TextInput.AlignTop : TextInput.AlignVCenter
        wrapMode: field.wrap ? TextInput.Wrap : TextInput.NoWrap
        maximumLength: field.limit > 0 ? field.limit : 32767
        echoMode: field.masked ? TextInput.Password : TextInput.Normal
        validator: field.digitsOnly ? digits : null
        onAccepted: field.endEdit()
    }
    Label {
        anchors.fill: input
        topPadding: input.topPadding
        visible: !input.text && !input.preeditText
        text: field.placeholder
        wrap: field.wrap
        color: Theme.disabled
    }
}
