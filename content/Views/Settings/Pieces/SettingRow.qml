import Kit

// An icon and a name, with the setting's control after them.
ListRow {
    property alias icon: picture.sprite
    property alias textKey: name.textKey

    Layout.preferredWidth: 400  // so that columns come out even

    Sprite { id: picture; size: 32 }
    Label { id: name; Layout.fillWidth: true }
}
