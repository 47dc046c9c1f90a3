import Kit

// Its children are the headings of the columns of its `row`.
VBox {
    id: page

    default property alias headings: header.data
    property alias footer: footerBox.data  // below the rows
    property Component row
    property string captionKey
    property bool teams: false
    property bool decided: true  // a team race's winners are known
    property bool ranked: false
    property bool scored: true
    property bool honoured: false  // whether a row has an honour to show

    width: parent.width
    visible: false
    spacing: 4

    Script { type: "FightResultPage"; set: ({ m_captionKey: page.captionKey }) }
    HBox {
        Layout.rightMargin: 116

        Tag { visible: page.teams && page.decided; textKey: "ResultWinners"; color: Theme.orange }
        Spacer {}
        HBox { id: header; Layout.fillWidth: false; spacing: 0 }
    }
    VBox { id: _rows; property Component row: page.row; Layout.fillWidth: true; spacing: 4 }
    Tag { visible: page.teams && page.decided; textKey: "ResultLosers" }
    VBox { id: _loserRows; property Component row: page.row; Layout.fillWidth: true; spacing: 4 }
    VBox { id: footerBox; Layout.fillWidth: true; align: Qt.AlignHCenter }
}
