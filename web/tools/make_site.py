#!/usr/bin/env python3
"""Makes the web app's folder of static files, as it is deployed.

  make_site.py SITE --module DIR --font-cache FILE --endpoint URL

DIR holds the module (proporzioni.js, proporzioni.wasm). SITE is made anew
from it, the page's files, the theme's CSS variables, the configuration, a
cut of the math font with only the glyphs the maths uses (its MATH table
kept, so fractions stack and radicals stretch; kept in FILE between builds),
and the service worker with the list of every file.

Every file but the addresses that must stay put (index.html, sw.js, the
manifest, config.json, the font's licence) carries a hash of its content in
its name (app.0123456789.js), and every reference to it is rewritten, so a
browser may keep it for good and a new version is a set of new names. Each
text file and the module get a .br and a .gz beside them, which the server
sends as they are (web/deploy/nginx.conf, web/tools/serve.mjs).
"""
import argparse
import gzip
import hashlib
import json
import posixpath
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path, PurePosixPath

import brotli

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

# Addresses that others hold: the page's own, the worker's (a browser looks
# for updates there), the manifest's (an installed app's identity), the
# configuration a deployment may edit, and the licence a reader may link.
# The probe keeps its name too: the script runner adds it to the page it
# drives (a student's page never loads it), and its imports are rewritten
# like every other file's, so it meets the page's own modules.
FIXED_NAMES = {"index.html", "sw.js", "manifest.webmanifest", "config.json", "math-font-licence.txt", "probe.js"}
# Files that name others, whose references are rewritten.
REFERRING = {".html", ".js", ".css", ".webmanifest"}
# What is worth compressing: text and the module.
COMPRESSIBLE = {".html", ".js", ".css", ".json", ".webmanifest", ".svg", ".txt", ".wasm"}
HASH_LENGTH = 10  # the `[0-9a-f]{10}` of the server's cache rule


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
        elif record.nameID in (3, 6):
            record.string = FONT_FAMILY + "-Regular"
    out.parent.mkdir(parents=True, exist_ok=True)
    subset.save_font(font, str(out), options)
    assert "MATH" in TTFont(str(out)), "the cut font lost its MATH table"


def gather(module: Path, font_cache: Path, endpoint: str) -> dict:
    """Every file of the site by its plain name (a POSIX path inside the site)."""
    files = {}
    for f in sorted(PAGE.rglob("*")):
        if f.is_file() and f.name != "sw.js.in":
            files[f.relative_to(PAGE).as_posix()] = f.read_bytes()
    for name in ("proporzioni.js", "proporzioni.wasm"):
        files[name] = (module / name).read_bytes()
    with tempfile.TemporaryDirectory() as tmp:
        css = Path(tmp) / "theme.css"
        subprocess.run([sys.executable, str(ROOT / "scripts" / "theme.py"), "css", str(css)], check=True)
        files["theme.css"] = css.read_bytes()
    files["config.json"] = (json.dumps({"reportEndpoint": endpoint}) + "\n").encode()
    if not font_cache.exists() or font_cache.stat().st_mtime < MATH_FONT.stat().st_mtime:
        cut_font(font_cache)
    files["math.woff2"] = font_cache.read_bytes()
    files["math-font-licence.txt"] = (
        f"math.woff2 is a cut of {MATH_FONT.name} from Debian's fonts-stix, renamed {FONT_FAMILY}.\n\n"
        + FONT_LICENCE.read_text(encoding="utf-8")
    ).encode()
    return files


def relative(name: str, folder: str) -> str:
    """`name` (a path inside the site) as a file in `folder` refers to it."""
    return posixpath.relpath(name, folder) if folder else name


def reference(name: str) -> re.Pattern:
    """A quoted or url()-ed reference to a file, as the page's files write
    them: "app.js", './app.js', url("math.woff2"), "../view.js"."""
    return re.compile(r"""(?<=["'(])(\./)?""" + re.escape(name) + r"""(?=["')])""")


def hashed_name(name: str, content: bytes) -> str:
    p = PurePosixPath(name)
    digest = hashlib.sha256(content).hexdigest()[:HASH_LENGTH]
    return str(p.with_name(f"{p.stem}.{digest}{p.suffix}"))


def hash_names(files: dict) -> dict:
    """The site with content-hashed names, references rewritten. A file's
    hash is taken after its own references are rewritten, so a change
    anywhere below it (screens.js importing math.js) renames it too."""
    hashable = sorted(name for name in files if name not in FIXED_NAMES)
    renamed = {}
    out = {}
    visiting = set()

    def settle(name):
        if name in out or name in renamed:
            return
        if name in visiting:
            raise SystemExit(f"make_site.py: {name} refers back to itself through other files")
        visiting.add(name)
        content = files[name]
        if PurePosixPath(name).suffix in REFERRING:
            # References are relative to the file's own folder (a screen's
            # module imports "../view.js").
            folder = posixpath.dirname(name)
            text = content.decode("utf-8")
            for other in hashable:
                pattern = reference(relative(other, folder))
                if other != name and pattern.search(text):
                    settle(other)
                    text = pattern.sub(lambda m: (m.group(1) or "") + relative(renamed[other], folder), text)
            content = text.encode("utf-8")
        visiting.discard(name)
        new = name if name in FIXED_NAMES else hashed_name(name, content)
        renamed[name] = new
        out[new] = content

    for name in sorted(files):
        settle(name)
    return out


def service_worker(files: dict) -> bytes:
    # The version changes whenever any file does, so an update replaces the
    # whole cache (keeping what it can: a hashed name is the same bytes).
    names = sorted(files)
    digest = hashlib.sha256()
    for name in names:
        digest.update(name.encode())
        digest.update(files[name])
    template = (PAGE / "sw.js.in").read_text(encoding="utf-8")
    return (
        template.replace("@VERSION@", digest.hexdigest()[:16])
        .replace("@FILES@", json.dumps(["./"] + names, indent=2))
        .encode("utf-8")
    )


def write_site(site: Path, files: dict):
    """Writes the folder beside the old one and swaps it in, so a server
    serving it meanwhile sees one version or the other, never a mix."""
    new = site.with_name(site.name + ".new")
    old = site.with_name(site.name + ".old")
    for d in (new, old):
        shutil.rmtree(d, ignore_errors=True)
    for name, content in files.items():
        path = new / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(content)
        if path.suffix in COMPRESSIBLE:
            # No name or time in the gzip header: the same bytes each build.
            path.with_name(path.name + ".gz").write_bytes(gzip.compress(content, compresslevel=9, mtime=0))
            mode = brotli.MODE_GENERIC if path.suffix == ".wasm" else brotli.MODE_TEXT
            path.with_name(path.name + ".br").write_bytes(brotli.compress(content, mode=mode, quality=11))
    if site.exists():
        site.rename(old)
    new.rename(site)
    shutil.rmtree(old, ignore_errors=True)


def main():
    args = argparse.ArgumentParser()
    args.add_argument("site", type=Path)
    args.add_argument("--module", type=Path, required=True)
    args.add_argument("--font-cache", type=Path, required=True)
    args.add_argument("--endpoint", default="")
    a = args.parse_args()
    files = hash_names(gather(a.module, a.font_cache, a.endpoint))
    files["sw.js"] = service_worker(files)
    write_site(a.site, files)


if __name__ == "__main__":
    main()
