// The whole app a phone downloads, as the servers send it: at most 400 KB
// with gzip, the compression every browser takes (brotli is smaller). The
// module alone is reported.
import { test } from "node:test";
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import path from "node:path";
import { SITE } from "../tools/driver.mjs";
import { unlessMissing } from "./missing.mjs";
import { sentSizes } from "../tools/site_files.mjs";

const BUDGET = 400 * 1024;
const kb = (n) => (n / 1024).toFixed(1) + " KB";

test("the whole app is at most 400 KB compressed", { skip: unlessMissing(existsSync(path.join(SITE, "sw.js")) ? false : "the web app is not built (cmake --build --preset wasm)") }, (t) => {
  const { total, by } = sentSizes(SITE);
  t.diagnostic(
    `whole app ${kb(total.gzip)} with gzip, ${kb(total.br)} with brotli (${kb(total.plain)} plain); proporzioni.wasm ${kb(by["proporzioni.wasm"].gzip)} / ${kb(by["proporzioni.wasm"].br)}, proporzioni.js ${kb(by["proporzioni.js"].gzip)}, math.woff2 ${kb(by["math.woff2"].plain)}`
  );
  assert.ok(total.gzip <= BUDGET, `${total.gzip} bytes: ${JSON.stringify(by)}`);
  // A file the app needs is counted, and counted compressed.
  assert.ok(by["proporzioni.wasm"].gzip < by["proporzioni.wasm"].plain / 2);
});
