import Kit

// Shows on its parent while a family's invitation waits.
Item {
    anchors.fill: parent

    Script { type: "UIFamilyInvitedHint" }
    RedDot { id: m_image }
}
