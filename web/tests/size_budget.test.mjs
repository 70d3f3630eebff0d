// The whole app a phone downloads, compressed as a server sends it: at
// most 400 KB. The module alone is reported.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readdirSync, readFileSync, statSync, existsSync } from "node:fs";
import { gzipSync } from "node:zlib";
import path from "node:path";
import { SITE } from "../tools/driver.mjs";
import { unlessMissing } from "./missing.mjs";

const BUDGET = 400 * 1024;

function files(dir) {
  return readdirSync(dir).flatMap((n) => {
    const p = path.join(dir, n);
    return statSync(p).isDirectory() ? files(p) : [p];
  });
}

test("the whole app is at most 400 KB compressed", { skip: unlessMissing(existsSync(SITE) ? false : "the web app is not built (cmake --build --preset wasm)") }, (t) => {
  let total = 0;
  const sizes = {};
  for (const f of files(SITE)) {
    const bytes = readFileSync(f);
    // Pictures and the font are compressed already; the rest goes gzipped.
    const sent = /\.(png|woff2)$/.test(f) ? bytes.length : gzipSync(bytes, { level: 9 }).length;
    sizes[path.relative(SITE, f)] = sent;
    total += sent;
  }
  t.diagnostic(`whole app ${(total / 1024).toFixed(1)} KB compressed; proporzioni.wasm ${(sizes["proporzioni.wasm"] / 1024).toFixed(1)} KB, proporzioni.js ${(sizes["proporzioni.js"] / 1024).toFixed(1)} KB, math.woff2 ${(sizes["math.woff2"] / 1024).toFixed(1)} KB`);
  assert.ok(total <= BUDGET, `${total} bytes: ${JSON.stringify(sizes)}`);
});
