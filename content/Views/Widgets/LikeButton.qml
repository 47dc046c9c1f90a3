import Kit

Button {
    id: m_BtnLike

    property bool mine: false

    implicitWidth: 88
    small: true
    color: Theme.paper
    action: "OnClick"

    Script { type: "LikeButton" }
    HBox {
        anchors.centerIn: parent
        spacing: 6

        Sprite { size: 24; sprite: m_BtnLike.mine ? "💖" : m_BtnLike.interactable ? "👍" : "❤️" }
        Label { id: m_labCount; size: 18; color: m_BtnLike.interactable ? Theme.ink : "white" }
    }
}
