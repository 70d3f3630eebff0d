// The command line built for WebAssembly answers every case of the table as
// the native one does: the same output, the same messages, the same status.
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { readFileSync, existsSync } from "node:fs";
import { fileURLToPath } from "node:url";
import path from "node:path";
import { unlessMissing } from "./missing.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const native = path.join(root, "build/default/cli/proporzioni-cli");
const wasm = path.join(root, "build/wasm/cli/proporzioni-cli.js");

// One JSON array of arguments a line; "#" starts a comment.
const cases = readFileSync(path.join(root, "tests/data/cli_cases.jsonl"), "utf8")
  .split("\n")
  .filter((l) => l.trim() !== "" && !l.startsWith("#"))
  .map((l) => JSON.parse(l));

const run = (command, args) => {
  const r = spawnSync(command[0], [...command.slice(1), ...args], { encoding: "utf8" });
  // The self-test's stopwatch is the one line that differs from run to run.
  const timeless = (t) => t.replace(/(Tempo impiegato = )[0-9:.]+/g, "$1…");
  return { status: r.status, stdout: timeless(r.stdout), stderr: timeless(r.stderr) };
};

test("the WebAssembly command line answers as the native one", { skip: unlessMissing(!existsSync(native) || !existsSync(wasm) ? "the command line is not built in both the default and the wasm presets" : false) }, () => {
  const statuses = new Set();
  for (const args of cases) {
    const expected = run([native], args);
    const actual = run(["node", "--no-experimental-fetch", wasm], args);
    assert.deepEqual(actual, expected, `proporzioni-cli ${JSON.stringify(args)}`);
    statuses.add(expected.status);
  }
  // The table reaches every exit status the command line has.
  assert.deepEqual([...statuses].sort(), [0, 2, 3]);
});
