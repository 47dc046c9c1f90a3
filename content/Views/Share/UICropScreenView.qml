import Kit

// Its frame shows while the picture is taken; then the picture, with a QR code of the player's link, and the ways on.
View {
    id: crop

    formType: "PopUp"

    Script { type: "UICropScreenView"; set: ({ m_CropTexteure: m_pnlFrame, m_cardLeftBottom: cardLowerLeft, m_cardRightTop: cardUpperRight }) }
    PointerArea {
        id: m_pnlFrame

        anchors.fill: parent

        Script { type: "CropTextureHandler"; set: ({ _cropAreaCtrler: area, _leftBottom: lowerLeft, _rightTop: upperRight }) }
        Rectangle {
            id: area

            anchors.centerIn: parent
            width: 1120
            height: 630
            color: "transparent"
            border { width: 4; color: "white" }

            Script { type: "CropAreaCtrler"; set: ({ _moveRect: area, _boundsRect: m_pnlFrame, _minScale: 0.5, _maxScale: 1.1 }) }
            Item { id: lowerLeft; anchors { left: parent.left; bottom: parent.bottom; margins: 4 } }
            Item { id: upperRight; anchors { right: parent.right; top: parent.top; margins: 4 } }
        }
    }
    Item {
        id: m_pnlPreview

        anchors.fill: parent

        Scrim {}
        Fit {
            Slab {
                anchors.centerIn: parent
                width: 1060
                height: 560
                radius: 32
                lip: 10

                VBox {
                    anchors { fill: parent; margins: 28 }
                    spacing: 2 * Theme.gap

                    // What is saved and shared: the picture, the code and the text.
                    Rectangle {
                        id: m_card

                        Layout.alignment: Qt.AlignHCenter
                        width: 1000
                        height: 330
                        radius: 16
                        color: "white"

                        HBox {
                            anchors { fill: parent; margins: 12 }
                            spacing: 20

                            Item {
                                Layout.preferredWidth: 544
                                Layout.preferredHeight: 306

                                Sprite { id: m_imgPreview; anchors.fill: parent; fit: Sprite.Contain }
                            }
                            Sprite { id: _imgQRCode; size: 270; Layout.preferredWidth: 270; Layout.preferredHeight: 270; Layout.minimumWidth: 270 }
                            Label { id: m_labShareText; Layout.fillWidth: true; wrap: true }
                        }
                        Item { id: cardLowerLeft; anchors { left: parent.left; bottom: parent.bottom } }
                        Item { id: cardUpperRight; anchors { right: parent.right; top: parent.top } }
                    }
                    // Below a gap that holds the bubble of the award, out of the picture.
                    Item { Layout.preferredHeight: 72 }
                    HBox {
                        Layout.alignment: Qt.AlignHCenter

                        Button { objectName: "save"; icon: "💾"; textKey: "ShareSave"; action: "OnClickSave" }
                        Button { id: m_btnShare; objectName: "share"; primary: true; icon: "📤"; textKey: "ShareSend"; action: "OnClickShare" }
                    }
                }
                RoundButton { objectName: "close"; x: parent.width - 42; y: -18; action: "OnClickClose" }
            }
        }
    }
}
