import Kit

// A toggle with no looks of its own; children can follow `checked`.
PointerArea {
    id: toggle

    property bool checked: false
    property Item group
    property Item shows
    property string selectAction
    property bool silent: false
    property string textKey
    property string text: textKey ? (Stage.textRevision, Stage.text(toggle, textKey)) : ""

    function showPage() {
        if (shows)
            shows.visible = checked
    }

    widget: "Toggle"
    onCheckedChanged: showPage()
    Component.onCompleted: showPage()
}
