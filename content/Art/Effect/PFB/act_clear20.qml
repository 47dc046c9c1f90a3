import Kit

Pop {
    implicitWidth: 160
    implicitHeight: 160
    count: 12
    color: "#ff8ae2"

    Script { type: "AutoFreeResource"; set: ({ WaitSeconds: 0.5 }) }
}
