import Kit
import "../Widgets"

View {
    Script { type: "UIChoosePVEMapView" }
    PointerArea { anchors.fill: parent }
    Item { id: m_LevelRoot; anchors.fill: parent }

    Fit {
        HBox {
            anchors { left: parent.left; right: parent.right; margins: Theme.margin }
            y: 14
            height: 64

            RoundButton { objectName: "close"; sign: Glyph.Previous; color: Theme.paper; action: "OnClickClose" }
            Label { id: m_labTitle; Layout.fillWidth: true; size: 36; color: "white"; shadow: Theme.board }
            SliderPower {}
            PropCountLabel { props: "PassCoinProps"; icon: "SpriteAtlas/Props/PassCoin" }
            IconButton { size: 52; icon: "⚙️"; action: "OnClickOpen"; argument: "UISettingView" }
        }
        RoundButton { id: m_btnPre; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; sign: Glyph.Previous; action: "OnClickPre" }
        RoundButton { id: m_btnNext; anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter } sign: Glyph.Next; action: "OnClickNext" }

        HBox {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            spacing: 28

            IconButton { objectName: "chapters"; icon: "🗺️"; captionKey: "PveChapters"; action: "OnClickOpen"; argument: "UIChoosePVEChapterView" }
            IconButton { objectName: "album"; icon: "📖"; captionKey: "PveAlbum"; action: "OnClickOpen"; argument: "UICollectImageStartView" }
            IconButton { objectName: "guide"; icon: "🎓"; captionKey: "PveGuide"; action: "OnClickOpen"; argument: "UIPVEGuideView" }
            IconButton { objectName: "help"; icon: "💡"; captionKey: "PveHelp"; action: "OnClickOpen"; argument: "UIPVEHelpView" }
            Spacer {}
            Button { id: m_lastLevelTitleName; implicitWidth: 260; implicitHeight: 80; primary: true; action: "OnClickEnterLastLevel" }
        }

        Sprite {
            id: pointer

            visible: _UiChoosePveLevel.visible
            sprite: "👆"
            size: 52
        }
        PointerArea {
            id: _UiChoosePveLevel

            anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 48; bottom: parent.bottom; bottomMargin: Theme.margin }
            width: 560
            height: 190
            visible: false

            Script { type: "UIChoosePveLevel"; set: ({ _tweenedCtrler: _UiChoosePveLevel, _indicator: _UiChoosePveLevel }) }
            Script { type: "IgnoreCloseUIChoosePveLevelPnl" }
            Script { type: "UITweenedCtrler"; set: ({ m_bFreeze: false, _inAimArg: { Duration: 0.25 }, _outAimArg: { Ease: "InBack", Duration: 0.18 } }) }
            Script { type: "UIScaleTweened"; set: ({ SetObjectActive: false, _inStartScale: [0.6, 0.6], _outEndScale: [0.6, 0.6] }) }
            Script { type: "UICanvasGroupFadeTweened"; set: ({ SetObjectActive: false }) }
            Script { type: "TrackIndicator"; set: ({ _mainTransform: pointer, _mainTransformOffset: 104, _bubbleTransform: null }) }
            Panel {
                anchors.fill: parent
                align: Qt.AlignHCenter

                Label { id: _title; role: Label.Strong }
                Row { id: _pveMapItems; Layout.alignment: Qt.AlignHCenter; spacing: 20; property Component row: LevelButton {} }
            }
            RoundButton { objectName: "closeLevels"; x: parent.width - 30; y: -14; size: 44; action: "OnClickClose" }
        }
    }
    Item {
        id: guideSteps

        Script { type: "UIGuideStep"; set: ({ _guideName: "Guide_Adventure", _step: 0, _clickRect: null, _speakerPos: m_lastLevelTitleName }) }
    }
}
