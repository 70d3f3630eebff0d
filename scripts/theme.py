#!/usr/bin/env python3
"""The one theme of both front ends (theme/theme.json).

  theme.py css OUT.css          writes the web app's CSS variables, light and dark
  theme.py check Theme.qml      fails unless every colour and size of the QML
                                Theme is the theme file's, and none is missing
  theme.py write Theme.qml      rewrites those properties from the theme file
"""
import json
import re
import sys
from pathlib import Path

THEME = Path(__file__).resolve().parent.parent / "theme" / "theme.json"


def load():
    return json.loads(THEME.read_text(encoding="utf-8"))


def qml_lines(theme):
    """The QML property line of each theme entry, by name."""
    lines = {}
    for name, c in theme["colors"].items():
        lines[name] = f'readonly property color {name}: dark ? "{c["dark"]}" : "{c["light"]}"'
    for name, s in theme["sizes"].items():
        if "compact" in s:
            value = f'({"compact"} ? {s["compact"]} : {s["value"]})'
        elif "wide" in s:
            value = f'(viewWidth >= 700 ? {s["wide"]} : {s["value"]})'
        else:
            value = str(s["value"])
        if s.get("scaled"):
            value += " * scale"
        lines[name] = f"readonly property int {name}: {value}"
    lines["fontFamily"] = f'readonly property string fontFamily: "{theme["fontFamily"]}"'
    lines["mathFontFamily"] = f'readonly property string mathFontFamily: "{theme["mathFontFamily"]}"'
    return lines


PROPERTY = re.compile(r"^(\s*)readonly property (color|int|string) (\w+):.*$")


def qml_properties(text):
    return {m.group(3): m.group(0).strip() for m in map(PROPERTY.match, text.splitlines()) if m}


def check(path):
    theme = load()
    expected = qml_lines(theme)
    found = qml_properties(Path(path).read_text(encoding="utf-8"))
    faults = []
    for name, line in found.items():
        kind = line.split()[2]
        if kind in ("color", "string") or name in theme["sizes"]:
            if name not in expected:
                faults.append(f"{name}: in the QML Theme but not in {THEME.name}")
            elif expected[name] != line:
                faults.append(f"{name}: QML has\n    {line}\n  the theme file makes\n    {expected[name]}")
    # Every colour and size the QML draws with is one of the theme file's;
    # the theme file may carry more, which only the web draws so far.
    if faults:
        print(f"{path} does not match {THEME}:", *faults, sep="\n  ")
        print("run: python3 scripts/theme.py write app/qml/Theme.qml")
        return 1
    print(f"{path}: {len(found)} properties, all as in {THEME.name}")
    return 0


def write(path):
    expected = qml_lines(load())
    out = []
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        m = PROPERTY.match(line)
        if m and m.group(3) in expected:
            line = m.group(1) + expected[m.group(3)]
        out.append(line)
    Path(path).write_text("\n".join(out) + "\n", encoding="utf-8")
    return 0


def css_name(name):
    return "--" + re.sub(r"([A-Z])", r"-\1", name).lower()


def css_colour(value):
    # #aarrggbb (QML) to rgba().
    if len(value) == 9:
        a, r, g, b = (int(value[i : i + 2], 16) for i in (1, 3, 5, 7))
        return f"rgba({r}, {g}, {b}, {a / 255:.3f})"
    return value


def css(path):
    theme = load()
    light = [f"  {css_name(n)}: {css_colour(c['light'])};" for n, c in theme["colors"].items()]
    dark = [f"    {css_name(n)}: {css_colour(c['dark'])};" for n, c in theme["colors"].items()]
    sizes = []
    compact = []
    wide = []
    for name, s in theme["sizes"].items():
        scale = " * var(--scale)" if s.get("scaled") else ""
        sizes.append(f"  {css_name(name)}: calc({s['value']}px{scale});")
        if "compact" in s:
            compact.append(f"    {css_name(name)}: calc({s['compact']}px{scale});")
        if "wide" in s:
            wide.append(f"    {css_name(name)}: calc({s['wide']}px{scale});")
    text = "\n".join(
        [
            "/* Made by scripts/theme.py from theme/theme.json: edit that file, not this one. */",
            ":root {",
            "  color-scheme: light dark;",
            # Tablets scale everything up with the window, as the phone app
            # does; the page sets the factor as the window changes.
            "  --scale: 1;",
            f'  --font-family: "{theme["fontFamily"]}", system-ui, sans-serif;',
            f'  --math-font-family: "{theme["mathFontFamily"]}", serif;',
            *light,
            *sizes,
            "}",
            "@media (prefers-color-scheme: dark) {",
            "  :root {",
            *dark,
            "  }",
            "}",
            "/* A phone turned to landscape has little height: compact spacing and keys. */",
            "@media (max-height: 499px) {",
            "  :root {",
            *compact,
            "  }",
            "}",
            "@media (min-width: 700px) {",
            "  :root {",
            *wide,
            "  }",
            "}",
            "",
        ]
    )
    Path(path).write_text(text, encoding="utf-8")
    return 0


def main(argv):
    if len(argv) != 3 or argv[1] not in ("css", "check", "write"):
        print(__doc__, file=sys.stderr)
        return 2
    return {"css": css, "check": check, "write": write}[argv[1]](argv[2])


if __name__ == "__main__":
    sys.exit(main(sys.argv))
