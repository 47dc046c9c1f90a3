Screen {
    title: "The kit"
    corner: [
        Pill { icon: "⚡"; text: "24/30"; action: "OnClickClose" },
        Pill { icon: "💎"; text: "120" },
        IconButton { icon: "⚙️"; size: 54 }
    ]

    Script { type: "SheetPage" }
    HBox {
        spacing: Theme.margin

        Tabs {
            vertical: true

            Tab { text: "Controls"; icon: "🎛️"; checked: true }
            Tab { text: "Friends"; icon: "🤝" }
            Tab { text: "Locked"; icon: "🔒"; interactable: false }
        }
        VBox {
            spacing: 14

            Label { text: "Title"; role: Label.Title }
            HBox {
                Label { text: "Heading"; role: Label.Heading }
                Label { text: "Strong"; role: Label.Strong }
                Label { text: "Body 你好" }
                Label { text: "Caption"; role: Label.Caption }
                Label { source: "<color=#f0435a>Markup</color> <u>"; markup: true }
            }
            HBox {
                Button { text: "Play"; primary: true }
                Button { text: "Invite"; icon: "✉️" }
                Button { text: "Off"; interactable: false }
                Button { text: "Leave"; color: Theme.red; small: true }
            }
            HBox {
                IconButton { icon: "🎁"; caption: "Boxes"; RedDot {} }
                IconButton { icon: "📜"; caption: "Missions"; RedDot { text: "12" } }
                Avatar { icon: "🦊" }
                RoundButton { sign: Glyph.Plus; size: 44 }
                RoundButton { sign: Glyph.Next; size: 44 }
                Tag { text: "VIP 3" }
                Sprite { sprite: "🍉"; grey: true }
                Sprite { sprite: "🍉"; fill: 0.7; fillMethod: Sprite.Radial }
                Sprite { sprite: "🍉"; color: "#8080a0ff" }
            }
            HBox {
                CheckBox { text: "Music"; checked: true }
                CheckBox { text: "Ranked"; round: true }
                Switch { text: "Hints"; checked: true }
                Slider { value: 0.6; implicitWidth: 180 }
            }
            HBox {
                TextField { placeholder: "Your name" }
                Dropdown { objectName: "quality"; options: ["Low", "Medium", "High"]; value: 1 }
            }
            Spacer {}
        }
        VBox {
            spacing: 16

            Button {
                Layout.fillWidth: true
                implicitHeight: 170
                radius: 28
                primary: true

                Label { x: 28; y: 28; text: "Ranked"; role: Label.Title; color: "white"; shadow: Theme.lipOf(Theme.orange) }
                Pill { x: 28; y: 94; icon: "⭐"; text: "Silver II" }
                Avatar { x: parent.width - 140; y: 20; size: 120; icon: "🏆" }
            }
            Panel {
                Layout.fillWidth: true
                color: Theme.highlight

                Label { wrap: true; text: "Long text wraps, eveninsideawordthatisfartoolongforitsline." }
                Label { Layout.fillWidth: true; text: "A single line that has no room is cut short with dots" }
            }
            RecyclingList { emptyKey: "No mail yet"; emptyIcon: "📭" }
        }
    }
}
