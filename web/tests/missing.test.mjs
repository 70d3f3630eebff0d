// A test whose site, browser or build is missing skips when run by hand and
// fails under scripts/test.sh, with the reason either way.
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdtempSync, writeFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";

const missing = new URL("./missing.mjs", import.meta.url).href;

function run(env) {
  const dir = mkdtempSync(path.join(tmpdir(), "proporzioni-missing-"));
  try {
    const file = path.join(dir, "needs.test.mjs");
    writeFileSync(
      file,
      `import { test } from "node:test";
import { unlessMissing } from ${JSON.stringify(missing)};
const skip = unlessMissing("the web app is not built");
test("needs the site", { skip }, () => {});
test("needs nothing", { skip: unlessMissing(false) }, () => {});
`,
    );
    // Not as a child of this run: a run inside a test reports to its parent.
    const { PROPORZIONI_WEB_TESTS, NODE_TEST_CONTEXT, ...rest } = process.env;
    return spawnSync(process.execPath, ["--test", "--test-reporter=tap", file], { encoding: "utf8", env: { ...rest, ...env } });
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

test("a missing site skips by hand and fails where the tests are required", () => {
  const byHand = run({});
  assert.equal(byHand.status, 0, byHand.stdout);
  assert.match(byHand.stdout, /ok 1 - needs the site # SKIP the web app is not built \(skipped; scripts\/test\.sh fails here\)/);
  assert.match(byHand.stdout, /# pass 1\n/);

  const required = run({ PROPORZIONI_WEB_TESTS: "required" });
  assert.equal(required.status, 1, required.stdout);
  assert.match(required.stdout, /not ok 1 - needs the site\n[^]*error: 'the web app is not built \(PROPORZIONI_WEB_TESTS=required/);
  assert.doesNotMatch(required.stdout, /# SKIP/);
});
