import Kit

// The layers that views open in, from back to front, and what lies above them all.
Item {
    anchors.fill: parent

    Script { type: "UIViewManager" }
    Script { type: "UIForcePopViewManager" }
    Item {
        id: _levelTransforms

        anchors.fill: parent

        Item { objectName: "Normal"; anchors.fill: parent }
        Item { objectName: "NormalUp"; anchors.fill: parent }
        Item { objectName: "Fixed"; anchors.fill: parent }
        Item { objectName: "FixedUp"; anchors.fill: parent }
        Item { objectName: "PopUp"; anchors.fill: parent }
        Item { objectName: "Guide"; anchors.fill: parent }
        Item { objectName: "Top"; anchors.fill: parent }
    }
    Item {
        id: m_toasts

        property Component row: UIHintItem {}

        objectName: "UIHintView"
        anchors.fill: parent

        Script { type: "UIHintView" }
    }
    PointerArea { id: _freezeMask; anchors.fill: parent; visible: false }
    Item { Script { type: "GameMusic" } }
    Item { Script { type: "UISound"; set: ({ m_aoButtonClick: "Art/Sound/Click", m_aoButtonMouseEnter: "Art/Sound/Hover" }) } }
}
