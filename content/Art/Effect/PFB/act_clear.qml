import Kit

Pop {
    implicitWidth: 130
    implicitHeight: 130
    count: 8
    color: Theme.gold

    Script { type: "AutoFreeResource"; set: ({ WaitSeconds: 0.5 }) }
}
