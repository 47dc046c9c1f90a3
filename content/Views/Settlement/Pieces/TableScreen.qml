import Kit

// Its children are the pages.
ResultScreen {
    id: table

    default property alias pages: book.data
    property alias extras: corner.data  // more buttons, at the lower left

    Panel {
        id: _displayTable
        y: 40
        width: parent.width
        height: 560
        radius: 32

        Script { type: "TraditionPVPFightResultTable" }
        HBox {
            spacing: Theme.gap

            Button { id: _lastTableBtn; Layout.leftMargin: 52; small: true; color: Theme.paper; action: "OnClickLastBtn" }
            Button { id: _nextTableBtn; Layout.leftMargin: _lastTableBtn.visible ? 0 : 52; small: true; color: Theme.paper; action: "OnClickNextBtn" }
            Spacer {}
            ButtonTabs {}
        }
        ScrollView { Column { id: book; width: parent.width } }
    }
    OutcomeBanner { won: table.won }
    RoundButton { objectName: "close"; x: -6; y: 20; sign: Glyph.Previous; action: "OnClickClose" }
    Row { id: corner; anchors.bottom: parent.bottom }
    WaysOn { view: table }
}
