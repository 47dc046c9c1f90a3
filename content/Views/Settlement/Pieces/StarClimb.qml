import Kit
import "../../Widgets"

// A division's stars alone, which fill or drain; the division that they lead to is shown elsewhere.
Panel {
    align: Qt.AlignHCenter
    padding: 28

    Script { type: "DivisionClimb"; set: ({ divisionIcon: null, divisionDisplay: null, announces: false }) }
    DivisionStar { id: _stars; size: 72 }
    ProgressBar { id: starExpSlider; Layout.preferredWidth: 400; color: Theme.orange }
}
