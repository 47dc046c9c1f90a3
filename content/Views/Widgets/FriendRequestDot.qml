import Kit

// Shows on its parent while a friend request waits.
Item {
    anchors.fill: parent

    Script { type: "RecvAddFriendReqCountWatcher" }
    RedDot { id: friendBtnHint }
}
