import Kit
import ".."
import "../Pieces"

ChapterMap {
    scenery: "Art/Chapters/Orchard.svg"
    sky: "#58b8f3"
    horizon: "#e4f6ff"
    trail: "#fff3c9"

    Section { at: Qt.point(300, 400); first: 0; last: 2; nameKey: "SectionOrchard1"; icon: "🏡" }
    Section { at: Qt.point(640, 300); first: 3; last: 6; nameKey: "SectionOrchard2"; icon: "🍎" }
    Section { at: Qt.point(980, 390); first: 7; last: 9; nameKey: "SectionOrchard3"; icon: "🌳" }
}
