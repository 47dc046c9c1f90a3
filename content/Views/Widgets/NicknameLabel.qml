import Kit

// Give it a width, or let it fill one, and a long name elides.
Item {
    id: name

    property bool isSelf: false
    property bool vip: false
    property bool centered: false
    property alias size: _nicknameLabel.size
    property alias shrink: _nicknameLabel.shrink  // to fit its width before it elides
    property color color: Theme.ink
    property color vipColor: Theme.isLight(color) ? Theme.gold : "#c2620a"
    readonly property real badgeRoom: vip ? m_VIPIcon.width + line.spacing : 0

    // By the whole name, which the label then cuts to the room beside the badge.
    implicitWidth: Math.ceil(_whole.advanceWidth) + badgeRoom
    implicitHeight: _nicknameLabel.implicitHeight

    Script { type: "NicknameLabel"; set: ({ m_bIsSelf: name.isSelf }) }
    TextMetrics { id: _whole; font: _nicknameLabel.font; text: _nicknameLabel.source }
    Row {
        id: line

        x: name.centered ? (name.width - width) / 2 : 0
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        // Rounded up: the room left beside the badge comes back a hair short of the name, which would elide it whole.
        Label { id: _nicknameLabel; fitWidth: Math.max(0, Math.ceil(name.width - name.badgeRoom)); width: Math.min(implicitWidth, fitWidth); color: name.vip ? name.vipColor : name.color }
        VipIcon { id: m_VIPIcon; anchors.verticalCenter: parent.verticalCenter; visible: name.vip; size: name.size }
    }
}
