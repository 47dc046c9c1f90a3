import Kit

Button {
    objectName: "continue"
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
    width: 260
    textKey: "ResultContinue"
    primary: true
}
