import Kit

Pop {
    implicitWidth: 190
    implicitHeight: 190
    count: 12
    color: "#ff8ae2"

    Script { type: "AutoFreeResource"; set: ({ WaitSeconds: 0.5 }) }
}
