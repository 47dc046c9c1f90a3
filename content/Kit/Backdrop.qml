import Kit

// Sky, clouds and hills. It hides what is behind it from the pointer too.
PointerArea {
    id: backdrop

    property color sky: "#58b8f3"
    property color horizon: "#d2f0fd"
    property bool cloudy: true
    property color land: "white"  // multiplied with the hills and the clouds, for another time of day

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: backdrop.sky }
            GradientStop { position: 0.78; color: backdrop.horizon }
        }
    }
    Repeater {
        model: backdrop.cloudy ? [[0.133, 122, 170], [0.476, 96, 120], [0.81, 112, 130]] : []

        Sprite { x: backdrop.width * modelData[0]; y: modelData[1]; width: modelData[2]; height: width / 2; sprite: "Kit/Cloud.svg"; color: backdrop.land }
    }
    Sprite {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 330
        sprite: "Kit/Hills.svg"
        fit: Sprite.Stretch
        color: backdrop.land
    }
}
