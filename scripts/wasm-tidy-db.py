#!/usr/bin/env python3
"""Writes a compile database of the web host (and the script checker's node binding) for clang-tidy.

  wasm-tidy-db.py BUILD OUT

BUILD is the wasm preset's build folder. Its compile database names em++,
which clang-tidy cannot read as a compiler: each command of a web/host file
becomes clang++ with the flags em++ adds (its target, sysroot and defines,
from `em++ --cflags`), so that the checks see the same headers and macros as
the build. The backend's own options (-mllvm) are left out: the checks never
reach code generation.
"""
import json
import shlex
import subprocess
import sys
from pathlib import Path


def main():
    build, out = Path(sys.argv[1]), Path(sys.argv[2])
    added = shlex.split(subprocess.run(["em++", "--cflags"], check=True, capture_output=True, text=True).stdout)
    flags = []
    skip = False
    for f in added:
        if skip:
            skip = False
        elif f == "-mllvm":
            skip = True
        else:
            flags.append(f)
    commands = []
    for c in json.loads((build / "compile_commands.json").read_text(encoding="utf-8")):
        if "/web/host/" not in c["file"] and "/web/automation/" not in c["file"]:
            continue
        args = shlex.split(c["command"]) if "command" in c else list(c["arguments"])
        commands.append({"directory": c["directory"], "file": c["file"], "command": shlex.join(["clang++", *flags, *args[1:]])})
    if not commands:
        sys.exit(f"no web/host sources in {build}/compile_commands.json")
    out.mkdir(parents=True, exist_ok=True)
    (out / "compile_commands.json").write_text(json.dumps(commands, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
