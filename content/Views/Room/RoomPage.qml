import Kit

// The seats of one team layout: two teams face each other, and six single players share two rows.
Item {
    id: page

    default property alias seats: m_Members.data
    property string scheme
    property int teamSize: 3
    property bool showsRivals: true
    readonly property bool isVersus: scheme !== "Solo"

    anchors.fill: parent

    Script { type: "UIRoomPage"; set: ({ m_Schem: page.scheme }) }
    Grid {
        id: m_Members

        anchors.centerIn: parent
        columns: page.teamSize === 1 ? 2 : page.teamSize
        columnSpacing: page.teamSize === 1 ? 140 : 24
        rowSpacing: page.isVersus ? 64 : 24
    }
    Label {
        anchors.centerIn: parent
        visible: page.isVersus && page.showsRivals
        textKey: "RoomVersus"
        role: Label.Title
        color: Theme.gold
        outline: Theme.ink
    }
}
