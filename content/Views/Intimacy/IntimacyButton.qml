import Kit

// How close a friend is, as an icon; a tap tells more.
Clickable {
    implicitWidth: 44
    implicitHeight: 44
    action: "OnClick"

    Script { type: "UIIntimacyButton"; set: ({ m_SA: "SpriteAtlas/Intimacy" }) }
    Sprite { id: m_imgIcon; anchors.centerIn: parent; size: 34 }
}
