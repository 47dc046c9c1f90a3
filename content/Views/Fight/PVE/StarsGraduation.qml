import Kit

// The time that is left of a level, with a star at each of its thresholds.
Item {
    id: bar
    property alias clock: _clock
    property alias clockGlow: glow
    implicitWidth: 420
    implicitHeight: 52

    Script { type: "StarsGraduationV2" }
    Rectangle { anchors { fill: parent; topMargin: 3; bottomMargin: 3 } radius: height / 2; color: Theme.glass }
    Item {
        id: glow
        x: 26
        anchors.verticalCenter: parent.verticalCenter
        visible: false

        Glow { anchors.centerIn: parent; width: 130; height: 130; rays: true }
        Sparkle { anchors.centerIn: parent; width: 80; height: 80; count: 4; starSize: 22 }
    }
    Sprite { id: _clock; x: 6; anchors.verticalCenter: parent.verticalCenter; size: 40; sprite: "⏱️" }
    Label { id: remainTime; x: 50; width: 44; anchors.verticalCenter: parent.verticalCenter; color: "white"; centered: true }
    ProgressBar {
        id: timeSlider
        anchors { left: remainTime.right; right: parent.right; leftMargin: 22; rightMargin: 26; verticalCenter: parent.verticalCenter }
        height: 16
        color: timeSlider.share < 0.25 ? Theme.red : Theme.gold

        StarEvaluation { id: star1 }
        StarEvaluation { id: star2 }
        StarEvaluation { id: star3 }
    }
}
