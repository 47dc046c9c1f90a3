import Kit
import "../Widgets"

// A stop on a chapter's trail; `at` is its centre.
Clickable {
    id: section

    property point at
    property int first
    property int last
    property string nameKey
    property alias icon: picture.sprite
    property bool locked
    property bool chosen
    property bool holdsAvatar

    objectName: "section" + first
    x: at.x - width / 2
    y: at.y - height / 2
    width: 148
    height: 156
    action: "OnClick"

    Script { type: "UILittleChapterItem"; set: ({ _minLevelIndex: section.first, _maxLevelIndex: section.last, _sectionKey: section.nameKey }) }
    Slab {
        anchors.fill: parent
        radius: 74
        lip: 10
        color: section.locked ? Theme.disabled : section.chosen ? Theme.highlight : Theme.paper

        Sprite { id: picture; anchors.centerIn: parent; size: 88; grey: section.locked }
        Sprite { anchors { right: parent.right; top: parent.top } visible: section.locked; sprite: "🔒"; size: 44 }
    }
    Tag { id: _range; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom } size: 20; color: section.locked ? Theme.muted : Theme.violet }
    Clickable {
        objectName: "avatar"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 72
        height: 72
        visible: section.holdsAvatar
        action: "OnClickAvatar"

        IdleMotion { id: _motion; shown: section.holdsAvatar && section.visible; round: 1000 }
        SequentialAnimation on y {
            running: _motion.running
            loops: Animation.Infinite

            NumberAnimation { from: -52; to: -66; duration: 500; easing.type: Easing.InOutSine }
            NumberAnimation { from: -66; to: -52; duration: 500; easing.type: Easing.InOutSine }
        }

        PlayerHeadIcon { anchors.fill: parent; isSelf: true }
    }
}
