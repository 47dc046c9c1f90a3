import Kit

// The game hall's club badge: the level's gem, and a tag for a yearly member. Hidden until the hall has told.
Item {
    id: badge

    property real size: 28

    implicitWidth: size
    implicitHeight: size

    Script {
        type: "UITavixGameVip"
        set: ({
            _vipLevelSprites: ["", "Art/TavixGame/Vip1.svg", "Art/TavixGame/Vip2.svg", "Art/TavixGame/Vip3.svg", "Art/TavixGame/Vip4.svg",
                               "Art/TavixGame/Vip5.svg", "Art/TavixGame/Vip6.svg", "Art/TavixGame/Vip7.svg", "Art/TavixGame/Vip8.svg"],
            _vipSuperLevelSprites: ["", "Art/TavixGame/SuperVip1.svg", "Art/TavixGame/SuperVip2.svg", "Art/TavixGame/SuperVip3.svg",
                                    "Art/TavixGame/SuperVip4.svg", "Art/TavixGame/SuperVip5.svg", "Art/TavixGame/SuperVip6.svg",
                                    "Art/TavixGame/SuperVip7.svg", "Art/TavixGame/SuperVip8.svg"]
        })
    }
    Sprite { id: _vipLevel; anchors.fill: parent; visible: false }
    Sprite { id: _yearVip; anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -badge.size * 0.2 } width: badge.size * 0.9; height: width * 0.6; sprite: "Art/TavixGame/Year.svg"; visible: false }
}
