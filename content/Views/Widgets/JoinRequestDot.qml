import Kit

// Shows on its parent while someone asks to join the player's family.
Item {
    anchors.fill: parent

    Script { type: "JoinFamilyRequestMsgHint" }
    RedDot { id: joinFamilyReqHint }
}
