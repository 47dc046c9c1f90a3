import Kit

Dialog {
    titleKey: "VIPTitle"
    panelWidth: 560
    align: Qt.AlignHCenter

    Script { type: "UIVIPPrivilegePreviewView" }
    Sprite { id: m_imgPreview; size: 240; sprite: "SpriteAtlas/VIP/Badge2" }
    Label { id: m_labText; Layout.fillWidth: true; role: Label.Heading; wrap: true; centered: true }
}
