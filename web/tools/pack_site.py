#!/usr/bin/env python3
"""Packs the web app's folder for deploying it.

  pack_site.py SITE OUT.tar.gz --name NAME --nginx SITE_FILE

OUT.tar.gz holds NAME/site/ (the folder as built: hashed names, the .br
and .gz beside each text file) and NAME/nginx.conf, the site file with the
report address of the build's config.json allowed in its policy. Members
are sorted and owned by root, with no name or time in the gzip header.

Each member keeps the time it was built (SOURCE_DATE_EPOCH when set, for a
reproducible archive): the server's ETag and Last-Modified are made of a
file's time and size, and sw.js and index.html often keep their size from
one version to the next (their names are hashes of one length), so one time
for every version would have browsers told "304 Not Modified" and never see
an update.
"""
import argparse
import gzip
import io
import json
import os
import re
import tarfile
from pathlib import Path
from urllib.parse import urlsplit



def report_origin(site: Path) -> str:
    try:
        url = urlsplit(json.loads((site / "config.json").read_text(encoding="utf-8"))["reportEndpoint"])
    except (OSError, ValueError, KeyError):
        return ""
    if url.scheme not in ("http", "https") or not url.hostname:
        return ""
    return f"{url.scheme}://{url.netloc}"


def site_file(conf: str, origin: str) -> str:
    """The site file with the report service's origin in connect-src."""
    if not origin:
        return conf
    out, count = re.subn(r"(connect-src [^;\"]*)", lambda m: m.group(1) + " " + origin, conf, count=1)
    if count != 1:
        raise SystemExit("pack_site.py: the site file has no connect-src to add the report address to")
    return out


def built_time(path: Path) -> int:
    if "SOURCE_DATE_EPOCH" in os.environ:
        return int(os.environ["SOURCE_DATE_EPOCH"])
    return int(path.stat().st_mtime)


def member(name: str, size: int, mode: int, mtime: int, kind=tarfile.REGTYPE) -> tarfile.TarInfo:
    info = tarfile.TarInfo(name)
    info.size, info.mode, info.type, info.mtime = size, mode, kind, mtime
    info.uid = info.gid = 0
    info.uname = info.gname = "root"
    return info


def main():
    args = argparse.ArgumentParser()
    args.add_argument("site", type=Path)
    args.add_argument("out", type=Path)
    args.add_argument("--name", required=True)
    args.add_argument("--nginx", type=Path, required=True)
    a = args.parse_args()

    if not (a.site / "index.html").is_file():
        raise SystemExit(f"pack_site.py: no web app in {a.site}")
    conf = site_file(a.nginx.read_text(encoding="utf-8"), report_origin(a.site)).encode("utf-8")
    a.out.parent.mkdir(parents=True, exist_ok=True)
    partial = a.out.with_name(a.out.name + ".partial")
    with open(partial, "wb") as raw:
        with gzip.GzipFile(filename="", mode="wb", fileobj=raw, compresslevel=9, mtime=0) as gz:
            with tarfile.open(fileobj=gz, mode="w", format=tarfile.PAX_FORMAT) as tar:
                now = built_time(a.site)
                tar.addfile(member(a.name, 0, 0o755, now, tarfile.DIRTYPE))
                tar.addfile(member(f"{a.name}/nginx.conf", len(conf), 0o644, now), io.BytesIO(conf))
                tar.addfile(member(f"{a.name}/site", 0, 0o755, now, tarfile.DIRTYPE))
                for path in sorted(a.site.rglob("*")):
                    name = f"{a.name}/site/{path.relative_to(a.site).as_posix()}"
                    if path.is_symlink():
                        raise SystemExit(f"pack_site.py: {path} is a link")
                    if path.is_dir():
                        tar.addfile(member(name, 0, 0o755, built_time(path), tarfile.DIRTYPE))
                    else:
                        data = path.read_bytes()
                        tar.addfile(member(name, len(data), 0o644, built_time(path)), io.BytesIO(data))
    partial.replace(a.out)


if __name__ == "__main__":
    main()
