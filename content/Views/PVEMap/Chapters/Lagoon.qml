import Kit
import ".."
import "../Pieces"

ChapterMap {
    scenery: "Art/Chapters/Lagoon.svg"
    sky: "#ffb37a"
    horizon: "#ffeccb"
    trail: "#ffffff"

    Section { at: Qt.point(300, 320); first: 10; last: 12; nameKey: "SectionLagoon1"; icon: "🏖️" }
    Section { at: Qt.point(640, 400); first: 13; last: 16; nameKey: "SectionLagoon2"; icon: "🦀" }
    Section { at: Qt.point(980, 300); first: 17; last: 19; nameKey: "SectionLagoon3"; icon: "🐳" }
}
