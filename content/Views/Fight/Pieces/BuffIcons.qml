import Kit

// The states that skills have put on one player.
Item {
    width: _parent.width
    height: 34

    Script { type: "UISkillEffectDurationList" }
    Row {
        id: _parent
        property Component row: Sprite {
            size: 34

            Rectangle { anchors { fill: parent; margins: -3 } z: -1; radius: width / 2; color: Theme.ink; border { width: 2; color: "white" } }
        }
    }
}
