Item {
    anchors.fill: parent

    Backdrop {}
    Dialog {
        title: "Missions"
        panelWidth: 840
        spacing: 10

        Script { type: "SheetPage" }
        HBox {
            Tabs {
                Tab { text: "Daily"; checked: true }
                Tab { text: "Weekly"; RedDot {} }
                Tab { text: "Achievements" }
            }
            Spacer {}
            Label { text: "Resets in 5 h 12 m"; role: Label.Caption }
        }
        Repeater {
            model: [["🏁", "Finish three fights", 3, 3, "🪙", 200], ["🔥", "Reach a combo of 15", 12, 15, "💎", 10],
                    ["🗺️", "Pass two adventure levels", 1, 2, "⚡", 5], ["📅", "Sign in", 0, 1, "🪙", 50]]

            ListRow {
                highlighted: index === 0
                implicitHeight: 96

                Sprite { sprite: modelData[0]; size: 56 }
                VBox {
                    Label { text: modelData[1] }
                    HBox {
                        ProgressBar { value: modelData[2]; to: modelData[3] }
                        Label { text: modelData[2] + " / " + modelData[3]; role: Label.Caption }
                    }
                }
                Spacer {}
                Amount { icon: modelData[4]; text: modelData[5]; Layout.preferredWidth: 100 }
                Button { text: index ? "Go" : "Claim"; primary: index === 0; interactable: index < 3 }
            }
        }
    }
}
