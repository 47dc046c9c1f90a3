import Kit

ListRow {
    implicitHeight: 52

    Script { type: "UIOneYuanKoiBagItem" }
    Sprite { sprite: "🎉"; size: 28 }
    Label { id: m_Message; Layout.fillWidth: true; shrink: true }
}
