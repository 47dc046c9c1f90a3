import Kit
import "Pieces"
import "PVE"

// A level of the adventure: the time and its stars on top, the targets and the bomb at the left, the board, and the
// boosters below. The opening and the ending lie over it all.
View {
    Script { type: "LinePVEFightV2View"; set: ({ _useBombSuccessAudio: "Art/Sound/Bomb", _pveGuideStep: guideSteps }) }
    Backdrop {}
    Fit {
        id: screen

        TopBar {
            StarsGraduation { id: starsGraduation; Layout.preferredWidth: 440 }
            Pill { implicitWidth: 140; icon: "🧩"; text: myCheckerboard.remaining + " " + left.text; Label { id: left; visible: false; textKey: "FightTilesLeft" } }
            Spacer {}
            BarName { Layout.maximumWidth: Math.min(implicitWidth, 328); Label { id: chapterLabel; anchors.fill: parent; size: 20; color: "white" } }
            IconButton { objectName: "settings"; size: 46; icon: "⚙️"; action: "OnClickSetting" }
            IconButton { objectName: "quit"; size: 46; icon: "🚪"; action: "OnClickQuitFight" }
        }
        Column {
            id: side
            anchors { left: parent.left; top: parent.top; leftMargin: Theme.margin; topMargin: 72 }
            width: 212
            spacing: 18

            Slab {
                width: parent.width
                height: Math.max(_levelTargetsController.height, 96) + 58
                radius: 22

                Label { x: 16; y: 10; textKey: "PveFightTargets"; size: 18; color: Theme.muted }
                Grid {
                    id: _levelTargetsController
                    x: 10
                    y: 40
                    columns: 2
                    spacing: 8

                    Script { type: "PveLevelTargetsController" }
                }
            }
            BombGauge { id: _pveBombGettingProgress; width: parent.width }
        }
        Board {
            id: myCheckerboard
            anchors { left: side.right; right: parent.right; top: parent.top; bottom: bottomBar.top; leftMargin: 16; rightMargin: Theme.margin; topMargin: 68; bottomMargin: 10 }

            Script { type: "PVECellCheckerboard" }
        }
        ReadyCountdown { id: fightReadyCountdown; anchors.fill: myCheckerboard }
        Item {
            id: bottomBar
            anchors { left: myCheckerboard.left; right: myCheckerboard.right; bottom: parent.bottom; bottomMargin: 12 }
            height: 80

            Item {
                id: skillOperationPnl
                // Too many props for the bar scroll, while the arrow beside them is held.
                readonly property bool crowded: skillParent.width > bottomBar.width - 2 * (scrollBack.width + 12)
                anchors.centerIn: parent
                width: crowded ? bottomBar.width - 2 * (scrollBack.width + 12) : skillParent.width
                height: 80

                Script { type: "PvePropsOperationPnl"; set: ({ _scrollSpeed: 0.03 }) }
                // Room above and beside the buttons for their counts, which stick out.
                ScrollView {
                    id: _scrollRect
                    anchors { fill: parent; topMargin: -14; rightMargin: -14 }
                    horizontal: true
                    interactive: skillOperationPnl.crowded
                    clip: skillOperationPnl.crowded

                    Row { id: skillParent; y: 14; spacing: 12 }
                }
                RoundButton {
                    id: scrollBack
                    anchors { right: parent.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                    visible: skillOperationPnl.crowded
                    size: 44
                    sign: Glyph.Previous
                    pressAction: "OnPressScrollBack"
                    releaseAction: "OnReleaseScroll"
                }
                RoundButton {
                    anchors { left: parent.right; leftMargin: 12; verticalCenter: parent.verticalCenter }
                    visible: skillOperationPnl.crowded
                    size: 44
                    sign: Glyph.Next
                    pressAction: "OnPressScrollOn"
                    releaseAction: "OnReleaseScroll"
                }
            }
        }

        // The opening. The mask takes every tap while it shows.
        Rectangle {
            anchors.fill: parent
            visible: false
            color: "#d8120c26"

            PointerArea { anchors.fill: parent }
            Item {
                id: _pveWorldofwar
                anchors.centerIn: parent
                width: 600
                height: 330
                visible: false

                Script {
                    type: "PveWorldofwar"
                    set: ({ _levelTargetsController: introTargets, _left: _levelTargetsController, _middle: introTargets, _jiaShiQi: jiaShiQi, _zhaDanJiaSu: zhaDanJiaSu, _jianLiangBao: jianLiangBao, _guideSteps: guideSteps })
                }
                Slab {
                    anchors.fill: parent
                    radius: 30

                    Label { id: _timeLimit; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 62 } size: 24; color: Theme.ink }
                    Label { anchors { horizontalCenter: parent.horizontalCenter; top: _timeLimit.bottom; topMargin: 10 } textKey: "PveIntroGoal"; color: Theme.muted }
                    Row {
                        id: introTargets
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
                        spacing: 14

                        Script { type: "PveLevelTargetsController" }
                    }
                }
                Banner { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -34 } text: chapterLabel.text }
            }
        }

        // The boosters' shows, above the opening.
        Item { id: showStart; x: screen.width / 2; y: screen.height / 2 + 140 }
        Item { id: showCentre; x: screen.width / 2; y: screen.height / 2 - 40 }
        Item { id: bombApproach; x: side.x + 152; y: screen.height - 150 }
        Item {
            id: jiaShiQi
            width: 120
            height: 120
            visible: false

            Script { type: "JiaShiQiTweener"; set: ({ _startPos: showStart, _showPos: showCentre, _endPos: starsGraduation.clock, _starsGraduation: starsGraduation, _clockImage: starsGraduation.clock, _normalClock: "⏱️", _skillClock: "SpriteAtlas/Props/JiaShiQi", _icon: clockIcon, _effect: clockPop, _startScale: [0.4, 0.4], _endScale: [0.35, 0.35] }) }
            Glow { anchors.centerIn: parent; width: 240; height: 240; rays: true }
            Sprite { id: clockIcon; anchors.fill: parent; sprite: "SpriteAtlas/Props/JiaShiQi" }
            Pop { id: clockPop; anchors.centerIn: parent; width: 260; height: 260; visible: false }
        }
        Item {
            id: zhaDanJiaSu
            width: 120
            height: 120
            visible: false

            Script { type: "ZhaDanJiaSuTweener"; set: ({ _startPos: showStart, _showPos: bombApproach, _endPos: _pveBombGettingProgress.bomb, _bombImage: _pveBombGettingProgress.bomb, _normalClock: "SpriteAtlas/Props/ZhaDan", _skillClock: "SpriteAtlas/Props/ZhaDanJiaSu", _icon: boltIcon, _bombEffect: boltPop, _startScale: [0.4, 0.4], _endScale: [0.6, 0.6] }) }
            Sprite { id: boltIcon; anchors.fill: parent; sprite: "SpriteAtlas/Props/ZhaDanJiaSu" }
            Pop { id: boltPop; anchors.centerIn: parent; width: 260; height: 260; visible: false; color: Theme.orange }
        }
        Item {
            id: jianLiangBao
            width: 120
            height: 120
            visible: false

            Script { type: "JianLiangBaoTweener"; set: ({ _startPos: showStart, _showPos: showCentre, _endPos: showCentre, _left: _levelTargetsController, _middle: introTargets, _icon: balloon, _startScale: [0.4, 0.4], _showDuration: 0.5 }) }
            Sprite { id: balloon; anchors.fill: parent; sprite: "SpriteAtlas/Props/JianLiangBao" }
        }

        // The ending of a won level.
        Item {
            id: _pveEndingEffect
            anchors.fill: parent
            visible: false

            Script {
                type: "PveEndingEffect"
                set: ({ _clockSprite: starsGraduation.clock, _clockEffect: starsGraduation.clockGlow, _bombSprite: "SpriteAtlas/Props/ZhaDan", _trailingEffectResPath: "Views/Fight/PVE/PveEndingTrail" })
            }
            PointerArea { anchors.fill: parent; action: "OnClick" }
            Item {
                id: _gameLogoEffect
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 110 }
                width: 440
                height: 90
                visible: false

                NumberAnimation on scale { running: _gameLogoEffect.visible; from: 0; to: 1; duration: 450; easing.type: Easing.OutBack }
                Glow { anchors.centerIn: parent; width: 560; height: 560; rays: true }
                Banner { anchors.centerIn: parent; width: 420; textKey: "PveEndingTitle"; color: Theme.orange }
                Sparkle { anchors.centerIn: parent; width: 560; height: 220; count: 10; starSize: 36 }
                Item { id: _gameLogoFirePoint; anchors.centerIn: parent }
            }
            Item {
                id: _fireworksEffect
                anchors.fill: parent
                visible: false

                Pop { x: parent.width * 0.22; y: parent.height * 0.18; width: 260; height: 260; count: 12 }
                Pop { x: parent.width * 0.62; y: parent.height * 0.12; width: 300; height: 300; count: 14; color: Theme.red; duration: 650 }
                Pop { x: parent.width * 0.42; y: parent.height * 0.42; width: 340; height: 340; count: 16; color: Theme.blue; duration: 800 }
                Sparkle { anchors.fill: parent; count: 18; starSize: 40 }
            }
        }
    }
    Item {
        id: guideSteps
        visible: false  // until the opening has uncovered the board

        Script { type: "UIGuideStep"; set: ({ _guideName: "Guide_Adventure", _step: 1, _clickRect: null, _speakerPos: _levelTargetsController }) }
    }
}
