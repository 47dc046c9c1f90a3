import Kit
import "../Widgets"

Item {
    id: seat

    property bool taken: false

    implicitWidth: 160
    implicitHeight: 128

    Script { type: "UIMatchingLastStandMember" }
    Rectangle { anchors.centerIn: m_HeadIcon; visible: !seat.taken; width: 88; height: 88; radius: 44; color: Theme.glass }
    HeadIcon { id: m_HeadIcon; anchors.horizontalCenter: parent.horizontalCenter; visible: seat.taken; size: 96; Pop { anchors.fill: parent } }
    Label { id: m_labNickName; y: 100; width: parent.width; visible: seat.taken; size: 18; centered: true }
}
