import Kit
import "../Common"

// A bubble that points at one of `targets` while the missions of the feature in the same place of `types` wait.
Item {
    objectName: "missionBubble"

    property var targets: []
    property var types: ["muhtMission"]

    anchors.fill: parent

    Script { type: "UIMissionUnlockHint"; set: ({ m_BubbleHint: bubble, m_MissionUnlockHintTypes: types, m_Targets: targets }) }
    UIBubbleHint { id: bubble; hidesOnPress: false }
}
