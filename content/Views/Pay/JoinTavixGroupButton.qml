import Kit

// The player group's invitation, with its number.
HBox {
    Layout.alignment: Qt.AlignHCenter
    spacing: 16

    Script { type: "UIJoinTavixGroupButton" }
    Label { id: m_labText; role: Label.Caption; Layout.maximumWidth: 300; wrap: true }
    Button { id: join; textKey: "JoinGroup"; icon: "💬"; small: true; action: "OnClickTavix" }
}
