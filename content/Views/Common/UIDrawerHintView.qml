import Kit

Item {
    property string formType: "Top"

    anchors.fill: parent

    Script { type: "UIDrawerHintView" }
    Script { type: "UITweenedCtrler"; set: ({ m_bFreeze: false, _actions: [card] }) }
    Panel {
        id: card

        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.margin }
        width: 560

        Script { type: "UIPositionTweened"; set: ({ SetObjectActive: false, _inStartPos: [0, 220], _outEndPos: [0, 220] }) }
        HBox {
            spacing: 2 * Theme.gap

            Sprite { id: _image; size: 72 }
            VBox {
                spacing: 2

                Label { id: _title; Layout.fillWidth: true; role: Label.Strong; color: Theme.violet }
                Label { id: _hint; wrap: true }
            }
        }
    }
}
