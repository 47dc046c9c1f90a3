import Kit
import "Pieces"

Dialog {
    titleKey: "BoxTitle"
    formType: "NormalUp"
    panelWidth: 1000

    Script { type: "UIBoxView"; set: ({ m_BoxItems: [slot0, slot1, slot2, slot3], _clickReportGuideStep: guideStep }) }
    Item {
        id: guideStep

        Script { type: "UIClickReportGuideStep"; set: ({ _guideName: "Guide_Box", _step: 0, _clickRect: null, _speakerPos: null }) }
    }
    Item { Script { type: "UIGuideStep"; set: ({ _guideName: "Guide_Box", _step: 0, _clickRect: null, _speakerPos: null }) } }
    Item { Script { type: "SkipCurrentGuideStep"; set: ({ _guideName: "Guide_Box", _step: 1, _clickRect: slot0, _speakerPos: slot1 }) } }
    Label { textKey: "BoxHint"; color: Theme.muted }
    HBox {
        spacing: 24

        BoxSlot { id: slot0; objectName: "slot0" }
        BoxSlot { id: slot1; objectName: "slot1" }
        BoxSlot { id: slot2; objectName: "slot2" }
        BoxSlot { id: slot3; objectName: "slot3" }
    }
}
