import Kit

// One step of a season's settlement: a title, what it shows, and the way on. The widgets that name a season or show
// a division are given by the step that holds them; a step without one leaves it null.
VBox {
    id: step

    default property alias content: body.data
    property alias titleKey: heading.textKey
    property string nextAction
    property string nextKey: "SeasonNext"
    property var seasonName: null
    property var preSeasonName: null
    property var preSeasonIcon: null
    property var preSeasonDivision: null

    align: Qt.AlignHCenter
    spacing: Theme.margin
    visible: false

    Script {
        type: "UISeasonSettlementStep"
        set: ({ m_DivisionName: step.seasonName, m_PreDivisionName: step.preSeasonName, m_PreSeasonImg: step.preSeasonIcon,
                m_PreSeasonRank: step.preSeasonDivision, m_DivisionImg: null, m_SeasonRank: null, m_NextBtn: next })
    }
    Label { id: heading; role: Label.Heading; color: Theme.violet }
    VBox { id: body; align: Qt.AlignHCenter; spacing: Theme.gap }
    Button { id: next; objectName: step.objectName + "Next"; primary: true; textKey: step.nextKey; action: step.nextAction }
}
