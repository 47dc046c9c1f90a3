import Kit

// The suits of cards: a toggle for each and the four slots of the current one. `mode` says what a tap on a slot does:
// 0 shows its card, 1 wears the chosen card there, 2 opens the bag.
ColumnLayout {
    id: bag

    property int mode: 0
    property bool suits: true
    property string slot: "Views/Card/PFBCardCarryItem"  // the slots' layout

    spacing: Theme.gap

    Script { type: "UICardCarryBag"; set: ({ m_CardCarryModel: bag.mode }) }
    Tabs {
        id: m_togSuits

        visible: bag.suits
        Tab { objectName: "suit0"; text: "1"; action: "OnToggleChange1" }
        Tab { objectName: "suit1"; text: "2"; action: "OnToggleChange2" }
        Tab { objectName: "suit2"; text: "3"; action: "OnToggleChange3" }
    }
    Row {
        id: m_ItemRoot

        property string row: bag.slot

        spacing: Theme.gap
    }
    Item { id: m_BubbleTarget; Layout.preferredWidth: m_ItemRoot.width; Layout.preferredHeight: 1 }
}
