import Kit

Screen {
    id: view

    property bool lastStand: false
    property bool teams: false

    titleKey: "MatchingTitle"
    paper: false
    closeAction: ""
    align: Qt.AlignHCenter
    corner: [ Pill { id: m_labCount; icon: "🙂" }, Pill { id: m_labTimeCount; icon: "⏱️" }, IconButton { objectName: "help"; size: 54; icon: "❓"; action: "OnClickHelp" } ]

    Script { type: "UIMatchingView" }
    Banner { id: m_labModeName }
    Label { id: m_labTitle; role: Label.Strong }
    Spacer {}
    HBox {
        id: m_Members

        Layout.fillWidth: false
        Layout.fillHeight: false
        visible: !view.lastStand

        MatchingSeat {}
        MatchingSeat {}
        MatchingSeat {}
        Label { visible: view.teams; textKey: "MatchingVersus"; role: Label.Title; color: Theme.gold; outline: "#b85f00"; shadow: Theme.orange }
        MatchingSeat {}
        MatchingSeat {}
        MatchingSeat {}
    }
    Grid {
        id: m_LastStandMembers

        visible: view.lastStand
        columns: 6
        spacing: 2 * Theme.gap

        Repeater { model: 12; MatchingHead {} }
    }
    Spacer {}
    Button { objectName: "cancel"; textKey: "Cancel"; color: Theme.red; action: "OnClickCancel" }
}
