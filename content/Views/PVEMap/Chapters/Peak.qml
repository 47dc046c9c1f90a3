import Kit
import ".."
import "../Pieces"

ChapterMap {
    scenery: "Art/Chapters/Peak.svg"
    sky: "#4f5bb5"
    horizon: "#cfd9ff"
    trail: "#8e9be0"

    Section { at: Qt.point(300, 410); first: 20; last: 22; nameKey: "SectionPeak1"; icon: "⛄" }
    Section { at: Qt.point(640, 340); first: 23; last: 26; nameKey: "SectionPeak2"; icon: "🌲" }
    Section { at: Qt.point(980, 240); first: 27; last: 29; nameKey: "SectionPeak3"; icon: "🚩" }
}
