pragma Singleton
import QtQuick
import Proporzioni

// Colours, type sizes, spacing and sizes of the whole app, for the light and
// the dark palette. Every text colour here keeps a contrast of 4.5 : 1 or
// more on the backgrounds it is used on.
QtObject {
    readonly property bool dark: QmlBridge.dark

    // Set by the window: wide windows (tablets) get larger type and margins.
    property real viewWidth: 390
    property real viewHeight: 844
    // Tablets scale everything up with the window; a phone turned to
    // landscape has little height, so its spacing and keys are compact.
    readonly property real scale: Math.max(1.0, Math.min(1.6, viewWidth / 390, viewHeight / 844))
    readonly property bool compact: viewHeight < 500
    // A window wider than tall (a phone turned, a tablet on its side) sets
    // side by side what a screen has two of.
    readonly property bool wide: viewWidth > viewHeight

    readonly property color background: dark ? "#0f131a" : "#f4f6fa"
    readonly property color surface: dark ? "#1a202b" : "#ffffff"
    readonly property color surfaceAlt: dark ? "#243044" : "#e6ecf6"
    readonly property color border: dark ? "#4a5870" : "#9aa6ba"
    readonly property color text: dark ? "#e6eaf2" : "#1a1f2b"
    readonly property color textMuted: dark ? "#b3bccb" : "#475266"
    readonly property color primary: dark ? "#8ab0ff" : "#1d4ed8"
    readonly property color primaryInk: dark ? "#0b1220" : "#ffffff"
    readonly property color pressed: dark ? "#6d93e6" : "#1e3a8a"
    readonly property color unknown: dark ? "#ffb4a8" : "#b42318"
    readonly property color banner: dark ? "#2b3445" : "#dde3ee"
    readonly property color scrim: dark ? "#e6000000" : "#e6101522"
    // The checker's three verdicts.
    readonly property color correct: dark ? "#7ee2a8" : "#116b33"
    readonly property color wrong: dark ? "#ffb4a8" : "#b42318"
    readonly property color impossible: dark ? "#f7c96b" : "#8a4b00"
    // The ring around the control that has the keyboard's focus, clear of
    // it by a gap: 3 : 1 or more on every background a control stands on.
    readonly property color focus: dark ? "#ffd166" : "#c2410c"

    readonly property int gap: (compact ? 6 : 8) * scale
    readonly property int gapLarge: (compact ? 8 : 16) * scale
    readonly property int margin: (viewWidth >= 700 ? 32 : 16) * scale
    readonly property int radius: 12
    // No control is smaller than a fingertip.
    readonly property int touch: 48
    readonly property int buttonHeight: (compact ? 48 : 52) * scale
    readonly property int slotHeight: (compact ? 52 : 80) * scale
    readonly property int keyHeight: (compact ? 48 : 64) * scale
    readonly property int barThickness: 2
    readonly property int maxContentWidth: 640 * scale
    readonly property int maxContentWidthWide: 960 * scale
    readonly property int rowHeight: (compact ? 48 : 64) * scale
    readonly property int choiceHeight: (compact ? 88 : 120) * scale
    readonly property int iconSize: (compact ? 56 : 88) * scale
    readonly property int resultHeight: (compact ? 120 : 180) * scale
    readonly property int stepHeight: (compact ? 84 : 112) * scale
    readonly property int verdictHeight: (compact ? 96 : 150) * scale
    readonly property int stepBadge: (compact ? 24 : 26) * scale

    readonly property int fontSmall: 14 * scale
    readonly property int fontBody: 17 * scale
    readonly property int fontLarge: 20 * scale
    readonly property int fontTitle: 24 * scale
    readonly property int fontResult: 30 * scale
    readonly property int fontDisplay: 34 * scale
    readonly property int fontSlot: 26 * scale
    readonly property int fontSlotMin: 11
    readonly property int focusWidth: 3
    readonly property int focusGap: 2
    readonly property string fontFamily: "DejaVu Sans"
    // Maths is set in a serif, as in a textbook: upright numbers, italic letters.
    readonly property string mathFontFamily: "DejaVu Serif"
}
