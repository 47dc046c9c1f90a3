import Kit

// How a race of three against three goes, the first time that the player picks it.
Dialog {
    titleKey: "Guide3V3Title"
    closeAction: ""

    Script { type: "UI3V3GuideView"; set: ({ m_Steps: 4, m_Bgs: ["🤝", "🧩", "🪄", "🏆"] }) }
    Sprite { id: m_BG; size: 140 }
    Label { id: m_Label; Layout.preferredWidth: 520; Layout.preferredHeight: 96; wrap: true; centered: true }
    HBox {
        Button { id: m_BtnFirstPrev; textKey: "Guide3V3Prev"; action: "OnClickPrev" }
        Button { id: m_BtnLastNext; textKey: "Guide3V3Next"; primary: true; action: "OnClickNext" }
        Button { id: m_BtnClose; textKey: "Guide3V3Play"; primary: true; action: "OnClickClose" }
    }
}
