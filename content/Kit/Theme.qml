pragma Singleton
import QtQuick

QtObject {
    readonly property color ink: "#43304f"
    readonly property color muted: "#7b6a88"
    readonly property color paper: "#fffaf0"
    readonly property color row: "#f6eddb"
    readonly property color well: "#e6d8bb"  // tracks of bars, and whatever else lies sunk into a row
    readonly property color lip: "#dcc39a"
    readonly property color highlight: "#ffe9a0"
    readonly property color board: "#463c7c"
    readonly property color scrim: "#a6221a40"
    readonly property color glass: "#99302860"  // behind white text on a backdrop
    readonly property color shadow: "#2a221a40"
    readonly property color disabled: "#b9b0c2"

    readonly property color orange: "#f59a1b"  // the one main action of a screen
    readonly property color blue: "#3d9be9"    // other actions
    readonly property color green: "#4cb944"   // progress
    readonly property color red: "#f0435a"     // closing, danger and dots
    readonly property color violet: "#8e6be8"  // titles
    readonly property color gold: "#ffd45e"
    // Four corners of each glyph, for the script TextGradient: a title that catches the light, a number of gold.
    readonly property var shiningTitle: ({ topLeft: "#ffffff", topRight: "#fff6d8", bottomLeft: "#ffd970", bottomRight: "#ffbf3c" })
    readonly property var goldNumber: ({ topLeft: "#fff1a8", topRight: "#ffd45e", bottomLeft: "#f59a1b", bottomRight: "#e8700c" })

    readonly property string font: "Quicksand"
    readonly property int gap: 8
    readonly property int margin: 24
    readonly property int quick: 90  // milliseconds in which a control answers

    function isLight(tone) {
        return 0.299 * tone.r + 0.587 * tone.g + 0.114 * tone.b > 0.8
    }

    function textOn(tone) {
        return isLight(tone) ? ink : "white"
    }

    function lipOf(tone) {
        return isLight(tone) ? Qt.tint(tone, Qt.alpha(lip, 0.9)) : Qt.darker(tone, 1.3)
    }
}
