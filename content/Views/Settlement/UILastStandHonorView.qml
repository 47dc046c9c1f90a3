import Kit
import "Pieces"

Dialog {
    titleKey: "WatchFightHonor"
    panelWidth: 760
    panelHeight: 600

    Script { type: "UILastStandHonorView" }
    ScrollView { VBox { id: m_Root; property Component row: HonorMedal {} width: parent.width } }
}
