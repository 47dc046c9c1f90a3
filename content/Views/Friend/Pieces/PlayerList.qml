import Kit

RecyclingList {
    Layout.fillWidth: true
    Layout.fillHeight: true
}
