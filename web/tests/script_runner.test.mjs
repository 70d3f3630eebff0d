// The script runner answers as the phone app's: a script that cannot run
// as written is refused before it starts (2), a line that fails stops the
// run with its line number (1), a covered control is not reached, and a
// dump line has the app's fields. Both runners are held to one table of
// the scripts that do not run to their end, tests/data/script_refusals.txt
// (the phone app's in tests/app/command_line_test.cpp).
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, writeFileSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { ROOT, CHECKER } from "../tools/driver.mjs";
import { skipWeb } from "./helpers.mjs";
import { unlessMissing } from "./missing.mjs";

const skipChecker = unlessMissing(existsSync(CHECKER) ? false : "the script checker is not built (cmake --build --preset wasm)");

// `script`: the file's bytes, or a function that makes the script at a
// path and gives the path to run. A --dump of the caller's replaces the
// test's own.
function run(script, ...args) {
  const dir = mkdtempSync(path.join(tmpdir(), "proporzioni-script-"));
  try {
    let file = path.join(dir, "script.txt");
    if (typeof script === "function") file = script(file);
    else writeFileSync(file, script);
    const dump = path.join(dir, "out.jsonl");
    const own = args.includes("--dump") ? [] : ["--dump", dump];
    const r = spawnSync("node", [path.join(ROOT, "web/tools/run_script.mjs"), "--script", file, ...own, ...args], { encoding: "utf8", timeout: 120_000 });
    let lines = [];
    try {
      lines = readFileSync(dump, "utf8").split("\n").filter(Boolean).map((l) => JSON.parse(l));
    } catch {
      // no dump written
    }
    return { status: r.status, stderr: r.stderr, lines, file };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// The rows of the shared table: exit code, message, how the script is given,
// options, text. Read byte for byte (latin1), so that an escape gives the
// byte it names.
function refusals() {
  const rows = [];
  readFileSync(path.join(ROOT, "tests/data/script_refusals.txt"), "latin1")
    .split("\n")
    .forEach((row, i) => {
      if (row === "" || row.startsWith("#")) return;
      const [exit, message, given, options, text] = row.split("\t");
      const bytes = Buffer.from(
        text.replace(/\\(x[0-9a-fA-F]{2}|n|t|\\)/g, (_, e) => (e === "n" ? "\n" : e === "t" ? "\t" : e === "\\" ? "\\" : String.fromCharCode(parseInt(e.slice(1), 16)))),
        "latin1"
      );
      const words = (t) => Buffer.from(t, "latin1").toString("utf8");
      rows.push({ line: i + 1, exit: Number(exit), message: words(message), given: words(given), options: options === "-" ? [] : words(options).split(" "), bytes });
    });
  return rows;
}

function runRefusal(r) {
  const make = (file) => {
    if (r.given === "text") writeFileSync(file, r.bytes);
    else if (r.given === "over-1-MiB") writeFileSync(file, Buffer.alloc(1024 * 1024 + 1, "\n"));
    else if (r.given === "fifo") spawnSync("mkfifo", [file]);
    else if (r.given !== "missing") return r.given;
    return file;
  };
  const out = run(make, ...r.options);
  const what = `table line ${r.line}: ${out.stderr}`;
  assert.equal(out.status, r.exit, what);
  assert.ok(out.stderr.includes(r.message.replace("@SCRIPT", out.file)), what);
}

test("the scripts the phone app refuses before they start are refused here alike", { skip: skipChecker }, () => {
  const rows = refusals().filter((r) => r.exit === 2);
  assert.ok(rows.length >= 20);
  for (const r of rows) runRefusal(r);
  assert.equal(run("dump\n", "--size", "wide").status, 2);
  assert.equal(run("dump\n", "--bogus").status, 2);
  // A kept profile is a folder; a file in its place is not one.
  const notFolder = run("dump\n", "--profile", path.join(ROOT, "README.md"));
  assert.equal(notFolder.status, 2);
  assert.match(notFolder.stderr, /--profile: ".*README.md" is not a folder/);
});

test("a dump or a shot the disk refuses fails its line with the reason, as in the phone app", { skip: skipChecker || skipWeb }, () => {
  for (const r of refusals().filter((r) => r.exit === 1)) runRefusal(r);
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
  assert.deepEqual(Object.keys(line).sort(), ["chrome", "controls", "errors", "parts", "screen", "shared", "state", "tap_ms", "window"]);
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
