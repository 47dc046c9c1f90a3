import Kit

// One privilege of a level, with the way to use it, unlock it or buy the membership.
ListRow {
    Script { type: "UIVIPPrivilege"; set: ({ m_labBtnText: m_btn }) }
    Sprite { id: m_imgIcon; size: 40 }
    Label { id: m_labTitle; Layout.fillWidth: true }
    Tag { id: m_imgNew; textKey: "VIPNew"; visible: false }
    Button { id: m_btnPreview; objectName: "preview"; small: true; color: Theme.row; textKey: "VIPPreviewPicture"; action: "OnClickPreview"; visible: false }
    Button { id: m_btn; objectName: "use"; small: true; action: "OnClick" }
}
