import Kit

Item {
    property string formType: "PopUp"

    Script { type: "UILoginWrapperView" }
}
