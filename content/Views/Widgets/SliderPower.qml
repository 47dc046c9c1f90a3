import Kit

Pill {
    id: pill

    implicitWidth: 204
    icon: "SpriteAtlas/Common/Power"
    action: "OnClickAdd"

    Script { type: "SliderPower" }
    Item {
        id: m_Power

        anchors { fill: parent; leftMargin: 44; rightMargin: 42 }

        Label { id: _Label; y: 5; color: "white" }
        Label { id: _labTime; anchors.right: parent.right; y: 9; size: 15; color: Theme.highlight }
        ProgressBar { id: _Slider; y: 30; width: parent.width; height: 5; color: Theme.gold; trackColor: Theme.glass }
    }
    Clickable {
        id: m_InfinitePower

        anchors.fill: m_Power
        visible: !m_Power.visible
        action: "OnClick"

        Script { type: "UIBufferItem" }
        Sprite { id: m_imgIcon; anchors.verticalCenter: parent.verticalCenter; size: 26 }
        Label { id: m_labCountDown; anchors { fill: parent; leftMargin: 30 } color: "white"; shrink: true }
    }
}
