import Kit
import "Pieces"

// A newcomer's first race, with the tutorial's steps over it.
PvpFightFrame {
    data: Script { type: "UIGuideFightView" }

    Item {
        id: board

        anchors.fill: parent

        // Where the speech stands while the player races: in the empty corner below the rivals, clear of the pieces.
        Item { id: aside; x: parent.width + 400; y: parent.height + 200; width: 8; height: 8 }

        Script { type: "GuideFightFirstStep"; set: ({ _guideName: "Guide_Fight0", _step: 1, _clickRect: null, _speakerPos: null }) }
        Script { type: "UIGuideStep"; set: ({ _guideName: "Guide_Fight0", _step: 2, _clickRect: board, _speakerPos: aside }) }
        Script { type: "UIGuideStep"; set: ({ _guideName: "Guide_Fight1", _step: 1, _clickRect: null, _speakerPos: aside }) }
        Script { type: "UIGuideStep"; set: ({ _guideName: "Guide_Fight_Overtime", _step: 1, _clickRect: null, _speakerPos: null }) }
        Script { type: "UIGuideStep"; set: ({ _guideName: "Default_Disguise0", _step: 1, _clickRect: null, _speakerPos: null }) }
    }
}
