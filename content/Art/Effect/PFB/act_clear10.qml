import Kit

Pop {
    implicitWidth: 160
    implicitHeight: 160
    count: 10
    color: "#ff9d5c"

    Script { type: "AutoFreeResource"; set: ({ WaitSeconds: 0.5 }) }
}
