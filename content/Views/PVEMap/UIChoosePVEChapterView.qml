import Kit

Screen {
    titleKey: "PveChapters"
    paper: false
    corner: [IconButton { size: 52; icon: "⚙️"; action: "OnClickSetup" }]

    Script { type: "UIChoosePVEChapterView" }
    Row {
        id: m_Items

        property Component row: Button {
            id: card

            property bool locked

            width: 340
            height: 420
            radius: 32
            color: Theme.paper
            action: "OnClick"

            Script { type: "PVEChapterItem" }
            VBox {
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.margin }
                align: Qt.AlignHCenter
                spacing: 16

                Sprite { id: m_imgIcon; size: 140; grey: card.locked }
                Label { id: m_labTitle; role: Label.Heading; color: card.locked ? Theme.muted : Theme.violet }
                Label { id: m_labDescription; Layout.preferredHeight: 80; wrap: true; color: Theme.muted }
            }
            Sprite { x: parent.width - 72; y: 20; visible: card.locked; sprite: "🔒"; size: 52 }
        }

        Layout.alignment: Qt.AlignCenter
        spacing: 32
    }
}
