import Kit

// A new player's name, sex and first role.
Screen {
    titleKey: "TakeRoleTitle"
    closeAction: ""

    Script { type: "UITakeDefaultRoleView" }
    HBox {
        Layout.alignment: Qt.AlignHCenter
        spacing: 140

        // The role that the chosen look comes with, as the code fills it from the table of default roles.
        Sprite {
            id: _portrait

            Layout.preferredWidth: 300
            Layout.preferredHeight: 360

            // The tutorial's speech stands over the portrait, beside the controls.
            Item { id: speech; x: -160; y: parent.height / 2 }
        }
        VBox {
            Layout.preferredWidth: 460
            spacing: Theme.gap * 2

            Label { textKey: "TakeRoleName"; role: Label.Heading }
            HBox {
                Layout.fillWidth: true

                TextField { id: _nickNameInput; Layout.fillWidth: true; limit: 20; placeholderKey: "TakeRoleNameHint" }
                IconButton { id: randomName; icon: "🎲"; action: "OnClickRandomNickname" }
            }
            Label { textKey: "TakeRoleLook"; role: Label.Heading }
            Tabs {
                Tab { id: _maleBtn; action: "OnSexMaleChange" }
                Tab { id: _femaleBtn; action: "OnSexFemaleChange" }
            }
            Button { id: takeRole; Layout.fillWidth: true; Layout.topMargin: Theme.gap * 2; primary: true; textKey: "TakeRoleGo"; action: "OnClickTakeRole" }
        }
    }
    Item {
        Script { type: "UIGuideStep"; set: ({ _guideName: "Default_Disguise1", _step: 1, _clickRect: null, _speakerPos: speech }) }
        Script { type: "UIGuideStep"; set: ({ _guideName: "Default_Disguise1", _step: 2, _clickRect: takeRole, _speakerPos: speech }) }
    }
}
