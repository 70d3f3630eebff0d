// scripts/web.sh beside another scripts/web.sh: the two take turns at the
// build and both go on, and a server left running does not hold the next
// run's build. Run in a copy of the script over stand-ins for the build,
// the server and the script runner: the stand-in build fails as a real
// one does when a second build runs in the same folder at the same time.
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { mkdtempSync, mkdirSync, copyFileSync, writeFileSync, readFileSync, existsSync, rmSync, chmodSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { ROOT } from "../tools/driver.mjs";

// A folder laid out as the project is for web.sh, with stand-ins: `cmake`
// (configure writes build.ninja, a build takes a while and fails when
// another is under way), the package step, the script runner and the server.
function project() {
  const root = mkdtempSync(path.join(tmpdir(), "proporzioni-websh-"));
  for (const d of ["scripts", "web/tools", "bin"]) mkdirSync(path.join(root, d), { recursive: true });
  copyFileSync(path.join(ROOT, "scripts/web.sh"), path.join(root, "scripts/web.sh"));
  writeFileSync(path.join(root, "scripts/install-deps.sh"), "exit 0\n");
  const cmake = `#!/usr/bin/env bash
set -e
mkdir -p build/wasm
# Two at once in one build folder: the second fails, as ninja and cmake do.
mkdir build/wasm/.busy 2>/dev/null || { echo "cmake: another build runs in build/wasm" >&2; exit 1; }
trap 'rmdir build/wasm/.busy' EXIT
sleep 1
if [ "$1" = "--preset" ]; then touch build/wasm/build.ninja; else echo built >>build/wasm/builds; fi
`;
  writeFileSync(path.join(root, "bin/cmake"), cmake);
  chmodSync(path.join(root, "bin/cmake"), 0o755);
  writeFileSync(path.join(root, "web/tools/run_script.mjs"), `console.log("script ran");\n`);
  // The server says it serves, then serves until it is ended or the test
  // that started it is gone (its input closes).
  writeFileSync(path.join(root, "web/tools/serve.mjs"), `import { writeFileSync } from "node:fs";\nwriteFileSync("serving", "");\nprocess.stdin.on("end", () => process.exit(0));\nprocess.stdin.resume();\n`);
  return root;
}

function webSh(root, ...args) {
  const child = spawn("bash", [path.join(root, "scripts/web.sh"), ...args], {
    env: { ...process.env, PATH: `${path.join(root, "bin")}:${process.env.PATH}` },
    stdio: ["pipe", "pipe", "pipe"],
  });
  let out = "";
  child.stdout.on("data", (d) => (out += d));
  child.stderr.on("data", (d) => (out += d));
  const done = new Promise((resolve) => child.on("close", (status) => resolve({ status, out })));
  return { child, done };
}

test("two runs of web.sh at once both build and go on, one build after the other", async () => {
  const root = project();
  try {
    const runs = [webSh(root, "--script", "x.txt"), webSh(root, "--script", "y.txt")];
    const results = await Promise.all(runs.map((r) => r.done));
    for (const r of results) {
      assert.equal(r.status, 0, r.out);
      assert.match(r.out, /script ran/);
    }
    // Both asked for the build; neither configured twice.
    assert.equal(readFileSync(path.join(root, "build/wasm/builds"), "utf8"), "built\nbuilt\n");
  } finally {
    rmSync(root, { recursive: true, force: true });
  }
});

test("a web.sh server that runs on does not hold the next run's build", { timeout: 60_000 }, async () => {
  const root = project();
  const server = webSh(root);
  try {
    // The server has started once its stand-in says so.
    while (!existsSync(path.join(root, "serving"))) {
      const early = await Promise.race([server.done, new Promise((r) => setTimeout(() => r(null), 50))]);
      if (early) assert.fail(`the server ended: ${early.out}`);
    }
    // A run that waits on the server's lock never ends: after half a
    // minute (its stand-in build takes one second) it is taken for one.
    const run = webSh(root, "--script", "x.txt");
    const next = await Promise.race([run.done, new Promise((r) => setTimeout(() => r(null), 30_000))]);
    if (next === null) {
      run.child.kill();
      assert.fail("the next run waits on the running server's build lock");
    }
    assert.equal(next.status, 0, next.out);
    assert.match(next.out, /script ran/);
  } finally {
    server.child.kill();
    await server.done;
    rmSync(root, { recursive: true, force: true });
  }
});
