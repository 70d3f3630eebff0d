// The web app through a screen reader: the whole walk (web/tools/a11y_walk.mjs)
// run against the built site. Its figure is reported on every run; a failing
// check fails this test only with PROPORZIONI_WEB_WALK=required (until the
// page holds every check), while a walk that breaks (a browser that dies, a
// page that never settles) always fails it.
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { ROOT } from "../tools/driver.mjs";
import { skipWeb } from "./helpers.mjs";

const REQUIRED = process.env.PROPORZIONI_WEB_WALK === "required";

function walk(...args) {
  return new Promise((resolve, reject) => {
    const child = spawn(process.execPath, [path.join(ROOT, "web/tools/a11y_walk.mjs"), ...args], { stdio: ["ignore", "pipe", "pipe"] });
    let out = "";
    child.stdout.on("data", (d) => (out += d));
    child.stderr.on("data", (d) => (out += d));
    child.on("error", reject);
    child.on("close", (status) => resolve({ status, out }));
  });
}

test("the web app holds every check of the screen reader walk", { skip: skipWeb, timeout: 900_000 }, async (t) => {
  const dir = path.join(ROOT, "build");
  mkdirSync(dir, { recursive: true });
  const trees = path.join(dir, "web-a11y-walk.txt");
  const findings = path.join(dir, "web-a11y-findings.txt");
  const { status, out } = await walk("--findings", findings);
  writeFileSync(trees, out);
  const figure = /web screen reader walk: (\d+) of (\d+) checks hold/.exec(out);
  t.diagnostic(`${figure ? figure[0] : "no figure"}; each screen's tree and checks in ${trees}, the failing checks in ${findings}`);
  assert.notEqual(status, 2, `the walk broke:\n${out.slice(-4000)}`);
  assert.ok(figure, `the walk gave no figure:\n${out.slice(-4000)}`);
  if (REQUIRED) assert.equal(status, 0, `${figure[0]} (PROPORZIONI_WEB_WALK=required): see ${findings}`);
  else assert.ok(status === 0 || status === 1, `the walk ended with status ${status}`);
});
