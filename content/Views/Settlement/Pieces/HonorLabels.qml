import Kit

Flow {
    id: _labels

    property Component row: HonorLabel {}

    spacing: Theme.gap

    Script { type: "PVPHonorLabels" }
}
