import Kit
import QtQuick.Shapes

// A glowing line through `points`, such as the path that links two cells.
Shape {
    id: line

    readonly property string widget: "Polyline"
    property var points: []
    property color color: "white"
    property color glow: Qt.alpha(Theme.gold, 0.6)
    property real thickness: 6

    component Stroke: ShapePath {
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
    }

    Stroke { strokeColor: line.glow; strokeWidth: line.thickness * 2.4; PathPolyline { path: line.points } }
    Stroke { strokeColor: line.color; strokeWidth: line.thickness; PathPolyline { path: line.points } }
}
