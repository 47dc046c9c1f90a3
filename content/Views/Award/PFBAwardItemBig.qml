import Kit

PFBAwardItem {
    id: cell

    size: 120

    NumberAnimation on scale { running: cell.visible; from: 0; to: 1; duration: 400; easing.type: Easing.OutBack }
    Pop { x: -20; y: -20; width: 160; height: 160; duration: 700 }
}
