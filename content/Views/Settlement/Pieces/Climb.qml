import Kit
import "../../Widgets"

// A division's badge over its stars. `rise` is above 0 after a promotion, and below after a demotion.
Item {
    id: climb

    property int rise: 0

    implicitWidth: 460
    implicitHeight: 440
    onRiseChanged: if (rise !== 0) arrive.restart()

    Script { type: "DivisionClimb" }
    Glow { anchors.centerIn: divisionIcon; width: 440; height: 440; visible: climb.rise >= 0 }
    DivisionIcon { id: divisionIcon; anchors.horizontalCenter: parent.horizontalCenter; size: 240 }
    NumberAnimation { id: arrive; target: divisionIcon; property: "scale"; from: climb.rise > 0 ? 2.2 : 0.4; to: 1; duration: 600; easing.type: Easing.OutBack }
    Panel {
        anchors.bottom: parent.bottom
        width: parent.width
        align: Qt.AlignHCenter
        padding: 20

        Label { id: divisionDisplay; size: 36 }
        DivisionStar { id: _stars; size: 56 }
        ProgressBar { id: starExpSlider; Layout.fillWidth: true; color: Theme.orange }
    }
    Tag { anchors.horizontalCenter: parent.horizontalCenter; y: 232; size: 22; visible: climb.rise !== 0; color: climb.rise > 0 ? Theme.orange : Theme.violet; textKey: climb.rise > 0 ? "ResultPromoted" : "ResultDemoted" }
}
