import Kit

// A line or a box of text for the player to type in, with a hint while it is empty. Its limit counts letters as the
// player sees them; as the text nears it, the count shows, and at the limit it turns red and takes no more. Return
// ends the edit, or, in a field with a submitAction, submits the text and leaves the field with the keys.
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
    property string submitAction
    property Item target
    readonly property bool editing: input.activeFocus
    readonly property int spent: limit > 0 ? letters.spent(input.text) : 0

    signal submitted()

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
    LetterLimit { id: letters; limit: field.limit }
    TextInput {
        id: input

        anchors {
            fill: parent; margins: 3; leftMargin: 16
            rightMargin: count.visible && !field.wrap ? count.width + 16 + Theme.gap : 16
            bottomMargin: count.visible && field.wrap ? count.height + 3 : 3
        }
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
        // Digits are one unit each; any other text is held by the letters that it shows.
        maximumLength: field.digitsOnly && field.limit > 0 ? field.limit : 32767
        echoMode: field.masked ? TextInput.Password : TextInput.Normal
        validator: field.digitsOnly ? digits : field.limit > 0 ? letters : null
        onAccepted: field.submitAction ? field.submitted() : field.endEdit()
    }
    Label {
        id: count

        anchors { right: parent.right; rightMargin: 16; bottom: field.wrap ? parent.bottom : undefined }
        anchors.bottomMargin: 8
        anchors.verticalCenter: field.wrap ? undefined : parent.verticalCenter
        visible: field.limit > 0 && !field.digitsOnly && field.spent * 5 >= field.limit * 4
        role: Label.Caption
        text: field.spent + "/" + field.limit
        color: field.spent >= field.limit ? Theme.red : Theme.muted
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
