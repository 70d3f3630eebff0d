// The script runner answers as the phone app's: a script that cannot run
// as written is refused before it starts (2), a line that fails stops the
// run with its line number (1), a covered control is not reached, and a
// dump line has the app's fields.
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdtempSync, writeFileSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { ROOT } from "../tools/driver.mjs";
import { skipWeb } from "./helpers.mjs";

function run(script, ...args) {
  const dir = mkdtempSync(path.join(tmpdir(), "proporzioni-script-"));
  try {
    const file = path.join(dir, "script.txt");
    writeFileSync(file, script);
    const dump = path.join(dir, "out.jsonl");
    const r = spawnSync("node", [path.join(ROOT, "web/tools/run_script.mjs"), "--script", file, "--dump", dump, ...args], { encoding: "utf8" });
    let lines = [];
    try {
      lines = readFileSync(dump, "utf8").split("\n").filter(Boolean).map((l) => JSON.parse(l));
    } catch {
      // no dump written
    }
    return { status: r.status, stderr: r.stderr, lines };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

test("scripts that cannot run as written are usage errors", () => {
  const cases = [
    ["frobnicate\n", /script line 1: unknown command "frobnicate"/],
    ["dump\ntap\n", /script line 2: tap needs one control name/],
    ["size 10x10\n", /script line 1: size needs WxH with sides from 200 to 4096/],
    ["theme sepia\n", /script line 1: theme is light or dark/],
    ["wait now\n", /script line 1: wait takes no argument/],
    ["shot /nonexistent-folder/a.png\n", /script line 1: shot needs a PNG file/],
  ];
  for (const [script, message] of cases) {
    const r = run(script);
    assert.equal(r.status, 2, script);
    assert.match(r.stderr, message);
  }
  assert.equal(run("dump\n", "--size", "wide").status, 2);
  assert.equal(run("dump\n", "--bogus").status, 2);
});

test("a failing line stops the run with exit 1; a covered control is not reached", { skip: skipWeb }, () => {
  const missing = run("tap italiano\ntap nowhere\ndump\n");
  assert.equal(missing.status, 1);
  assert.match(missing.stderr, /script line 2: tap: no control nowhere on Seleziona_lingua/);
  assert.equal(missing.lines.length, 0);

  // After a continued result, Back shows the interstitial over the board.
  const covered = run(
    ["tap italiano", "tap fatto", "tap acconsenti", "tap risolutore", "tap continua", "tap slot_a", "tap tasto_4", "tap tasto_invio", "tap slot_d", "tap tasto_9", "tap tasto_invio", "wait", "tap calcola", "tap indietro", "dump", "tap calcola", ""].join("\n")
  );
  assert.equal(covered.status, 1);
  assert.match(covered.stderr, /script line 16: tap: the touch at the centre of calcola did not reach it/);
  const [line] = covered.lines;
  assert.equal(line.screen, "Risolutore_proporzioni_continue");
  assert.equal(line.chrome.interstitial, true);
  assert.deepEqual(Object.keys(line).sort(), ["chrome", "controls", "errors", "parts", "screen", "state", "tap_ms", "window"]);
  assert.deepEqual(line.errors, []);
  assert.equal(line.state.screen, line.screen);
  assert.deepEqual(line.window, [390, 844]);
  assert.equal(typeof line.tap_ms, "number");
  assert.deepEqual(Object.keys(line.parts.Valore_Esterno_sx).sort(), ["clipped", "rect", "text", "visible"]);
  assert.deepEqual(Object.keys(line.controls.calcola).sort(), ["name", "rect", "visible"]);
});

test("a whole tour runs to the end with exit 0 and dumps every screen", { skip: skipWeb }, () => {
  const tour = readFileSync(path.join(ROOT, "tests/app/data/tour.txt"), "utf8")
    .split("\n")
    .filter((l) => !l.startsWith("shot"))
    .join("\n");
  const r = run(tour, "--size", "390x844");
  assert.equal(r.status, 0, r.stderr);
  const screens = new Set(r.lines.map((l) => l.screen));
  assert.ok(screens.size >= 18, [...screens].join(" "));
});
