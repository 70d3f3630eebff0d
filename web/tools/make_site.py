#!/usr/bin/env python3
"""Makes the web app's folder of static files.

  make_site.py SITE --endpoint URL

SITE already holds the module (proporzioni.js, proporzioni.wasm). This adds
the page's files, the theme's CSS variables, the configuration, a cut of
the math font with only the glyphs the maths uses (its MATH table kept, so
fractions stack and radicals stretch), and the service worker with the list
of every file and a version made from their contents.
"""
import argparse
import hashlib
import json
import shutil
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
PAGE = HERE.parent / "page"
ROOT = HERE.parent.parent
MATH_FONT = Path("/usr/share/fonts/opentype/stix-word/STIXMath-Regular.otf")
FONT_LICENCE = Path("/usr/share/doc/fonts-stix/copyright")
# The family name the cut font carries: a modified font may not keep the
# original's name under its licence.
FONT_FAMILY = "ProporzioniMath"
# Every character the maths draws: the printable ASCII range, the middle
# dot, the minus sign, the ratio sign, the radical and the invisible times.
FONT_TEXT = "".join(chr(c) for c in range(0x20, 0x7F)) + "\u00b7\u2212\u2236\u221a\u2062\u2500"


def cut_font(out: Path):
    from fontTools import subset
    from fontTools.ttLib import TTFont

    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]
    options.notdef_outline = True
    font = subset.load_font(str(MATH_FONT), options)
    sub = subset.Subsetter(options)
    sub.populate(text=FONT_TEXT)
    sub.subset(font)
    for record in font["name"].names:
        if record.nameID in (1, 4, 16, 21):
            record.string = FONT_FAMILY
        elif record.nameID == 3:
            record.string = FONT_FAMILY + "-Regular"
        elif record.nameID == 6:
            record.string = FONT_FAMILY + "-Regular"
    subset.save_font(font, str(out), options)
    assert "MATH" in TTFont(str(out)), "the cut font lost its MATH table"


def main():
    args = argparse.ArgumentParser()
    args.add_argument("site", type=Path)
    args.add_argument("--endpoint", default="")
    a = args.parse_args()
    site: Path = a.site
    site.mkdir(parents=True, exist_ok=True)

    page_files = set()
    for f in PAGE.rglob("*"):
        if f.is_file() and f.name != "sw.js.in":
            dest = site / f.relative_to(PAGE)
            dest.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(f, dest)
            page_files.add(f.relative_to(PAGE).as_posix())
    # A page file removed from the source goes from the site too: the
    # service worker would list it, and an install that cannot fetch it fails.
    made_here = {"theme.css", "config.json", "math.woff2", "math-font-licence.txt", "sw.js"}
    module = {"proporzioni.js", "proporzioni.wasm"}
    for f in list(site.rglob("*")):
        name = f.relative_to(site).as_posix()
        if f.is_file() and name not in page_files | made_here | module:
            f.unlink()

    subprocess.run([sys.executable, str(ROOT / "scripts" / "theme.py"), "css", str(site / "theme.css")], check=True)
    (site / "config.json").write_text(json.dumps({"reportEndpoint": a.endpoint}) + "\n", encoding="utf-8")

    font = site / "math.woff2"
    if not font.exists() or font.stat().st_mtime < MATH_FONT.stat().st_mtime:
        cut_font(font)
    licence = site / "math-font-licence.txt"
    licence.write_text(
        f"math.woff2 is a cut of {MATH_FONT.name} from Debian's fonts-stix, renamed {FONT_FAMILY}.\n\n"
        + FONT_LICENCE.read_text(encoding="utf-8"),
        encoding="utf-8",
    )

    # The service worker caches every file of the app; its version changes
    # whenever any file does, so an update replaces the whole cache.
    files = sorted(p.relative_to(site).as_posix() for p in site.rglob("*") if p.is_file() and p.name != "sw.js")
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode())
        digest.update((site / name).read_bytes())
    template = (PAGE / "sw.js.in").read_text(encoding="utf-8")
    sw = template.replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(["./"] + files, indent=2))
    (site / "sw.js").write_text(sw, encoding="utf-8")


if __name__ == "__main__":
    main()
