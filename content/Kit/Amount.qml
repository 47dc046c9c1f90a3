import Kit

// An icon and a number: a price or a reward.
Row {
    property alias icon: picture.sprite
    property alias text: value.text
    property alias color: value.color
    property alias role: value.role

    spacing: Theme.gap

    Sprite { id: picture; anchors.verticalCenter: parent.verticalCenter; size: value.size * 1.6 }
    Label { id: value; anchors.verticalCenter: parent.verticalCenter }
}
