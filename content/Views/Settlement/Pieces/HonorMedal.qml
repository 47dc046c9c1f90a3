import Kit

ListRow {
    property bool explained: true

    implicitHeight: explained ? 60 : 44
    padding: 12
    spacing: Theme.gap

    Script { type: "LastStandHonorItem" }
    Sprite { id: m_Icon; size: explained ? 40 : 28 }
    Label { id: m_IconName; Layout.preferredWidth: explained ? 240 : implicitWidth; size: explained ? 20 : 16 }
    Label { id: m_Explain; Layout.fillWidth: true; visible: explained; role: Label.Caption }
}
