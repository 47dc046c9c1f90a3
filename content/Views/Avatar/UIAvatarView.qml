import Kit

// How the player looks: the roles with their fashions, and the faces of the board's cells.
Dialog {
    titleKey: "AvatarTitle"
    formType: "NormalUp"
    panelWidth: 1120
    panelHeight: 640

    Script { type: "UIAvatarView" }
    Tabs {
        id: m_togRoot

        Tab { objectName: "togRole"; icon: "🦊"; textKey: "AvatarRoles"; shows: m_AvatarPage }
        Tab { objectName: "togCellFace"; icon: "🍉"; textKey: "AvatarCellFaces"; shows: m_CellFacePage }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        AvatarPage { id: m_AvatarPage; anchors.fill: parent }
        CellFacePage { id: m_CellFacePage; anchors.fill: parent }
    }
}
