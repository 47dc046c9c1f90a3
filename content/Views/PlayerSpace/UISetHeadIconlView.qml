import Kit
import "../Widgets"

Dialog {
    titleKey: "HeadChooserTitle"
    formType: "NormalUp"
    panelWidth: 1080
    panelHeight: 600

    Script { type: "UISetHeadIconView" }
    HBox {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.margin

        VBox {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Tabs {
                id: m_TabPage

                Script { type: "UITabPage" }
                Tab { objectName: "togHeadIcon"; icon: "🐼"; textKey: "HeadTabIcons"; checked: true; shows: iconPage }
                Tab {
                    objectName: "togHeadFrame"
                    icon: "🖼️"
                    textKey: "HeadTabFrames"
                    shows: framePage

                    Script { type: "NewHeadFrameHint"; set: ({ _redDot: frameDot }) }
                    RedDot { id: frameDot; visible: false }
                }
                Tab {
                    objectName: "togHeadDisguise"
                    icon: "🎀"
                    textKey: "HeadTabDisguises"
                    shows: disguisePage

                    Script { type: "NewHeadDisguiseHint"; set: ({ _redDot: disguiseDot }) }
                    RedDot { id: disguiseDot; visible: false }
                }
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Item {
                    id: iconPage

                    anchors.fill: parent

                    Script { type: "UIHeadIconPnl"; set: ({ _previewPnl: preview, _toggleGroup: iconGroup, _systemIcons: icons, _customIcons: photos }) }
                    ScrollView {
                        anchors.fill: parent

                        VBox {
                            width: parent.width
                            spacing: Theme.gap

                            Label { role: Label.Caption; textKey: "HeadBuiltIn"; color: Theme.muted }
                            ToggleGroup {
                                id: iconGroup

                                implicitWidth: icons.implicitWidth
                                implicitHeight: icons.implicitHeight
                                allowSwitchOff: true

                                Grid { id: icons; columns: 6; spacing: Theme.gap; property string row: "Views/PlayerSpace/SystemHeadIconItem" }
                            }
                            Label { role: Label.Caption; textKey: "HeadFromPhotos"; color: Theme.muted }
                            Grid { id: photos; columns: 6; spacing: Theme.gap; property string row: "Views/PlayerSpace/CustomHeadIconItem" }
                        }
                    }
                }
                Item {
                    id: framePage

                    anchors.fill: parent

                    Script { type: "UIHeadFramePnl"; set: ({ _previewPnl: preview, _toggleGroup: framesGroup, _items: frames }) }
                    ScrollView {
                        anchors.fill: parent

                        ToggleGroup {
                            id: framesGroup

                            implicitWidth: frames.implicitWidth
                            implicitHeight: frames.implicitHeight
                            allowSwitchOff: true

                            Grid { id: frames; columns: 6; spacing: Theme.gap; property string row: "Views/PlayerSpace/HeadFrameItem" }
                        }
                    }
                }
                Item {
                    id: disguisePage

                    anchors.fill: parent

                    Script { type: "UIHeadDisguisePnl"; set: ({ _previewPnl: preview, _toggleGroup: disguisesGroup, _items: disguises }) }
                    ScrollView {
                        anchors.fill: parent

                        ToggleGroup {
                            id: disguisesGroup

                            implicitWidth: disguises.implicitWidth
                            implicitHeight: disguises.implicitHeight
                            allowSwitchOff: true

                            Grid { id: disguises; columns: 6; spacing: Theme.gap; property string row: "Views/PlayerSpace/HeadDisguiseItem" }
                        }
                    }
                }
            }
        }
        Panel {
            id: preview

            Layout.preferredWidth: 320
            Layout.fillHeight: true
            color: Theme.row
            align: Qt.AlignHCenter

            Script { type: "UIHeadPreviewPnl" }
            HeadIcon { id: _headIcon; size: 150 }
            Label { id: _name; Layout.fillWidth: true; role: Label.Heading; horizontalAlignment: Text.AlignHCenter }
            Label { id: _description; Layout.fillWidth: true; wrap: true; horizontalAlignment: Text.AlignHCenter; color: Theme.muted; visible: text !== "" }
            // A line with nothing to tell is left out, rather than showing its sign alone.
            HBox {
                Layout.fillWidth: true
                visible: _howToGet.text !== ""

                Sprite { sprite: "🎯"; size: 20 }
                Label { id: _howToGet; Layout.fillWidth: true; role: Label.Caption; wrap: true }
            }
            HBox {
                Layout.fillWidth: true
                visible: _expiredDate.text !== ""

                Sprite { sprite: "⏳"; size: 20 }
                Label { id: _expiredDate; Layout.fillWidth: true; role: Label.Caption }
            }
            Spacer {}
            Button {
                id: _useBtn

                Layout.preferredWidth: 220
                primary: true
                action: "OnClickUse"

                Label { id: _useBtnText; anchors.centerIn: parent; color: "white"; role: Label.Strong }
            }
        }
    }
}
