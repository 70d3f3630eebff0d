// The built site is the deployed one: every file but the fixed addresses
// carries its content's hash in its name, every reference names a file that
// is there, each text file and the module have a faithful .gz and .br
// beside them, and the service worker lists exactly the site's files.
import { test } from "node:test";
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { existsSync, readFileSync, readdirSync, statSync } from "node:fs";
import { gunzipSync, brotliDecompressSync } from "node:zlib";
import path from "node:path";
import { SITE } from "../tools/driver.mjs";
import { listedFiles } from "../tools/site_files.mjs";

const skip = existsSync(path.join(SITE, "sw.js")) ? false : "the web app is not built (cmake --build --preset wasm)";
const FIXED = ["index.html", "sw.js", "manifest.webmanifest", "config.json", "math-font-licence.txt", "probe.js"];
const HASHED = /\.([0-9a-f]{10})\.[a-z0-9]+$/;

function siteFiles(dir = SITE) {
  return readdirSync(dir).flatMap((n) => {
    const p = path.join(dir, n);
    return statSync(p).isDirectory() ? siteFiles(p) : [path.relative(SITE, p).split(path.sep).join("/")];
  });
}

test("names carry their content's hash, but for the fixed addresses", { skip }, () => {
  const files = siteFiles().filter((f) => !/\.(gz|br)$/.test(f));
  for (const f of FIXED) assert.ok(files.includes(f), `${f} is there under its own name`);
  for (const f of files.filter((f) => !FIXED.includes(f))) {
    const m = HASHED.exec(f);
    assert.ok(m, `${f} has a hashed name`);
    assert.equal(m[1], createHash("sha256").update(readFileSync(path.join(SITE, f))).digest("hex").slice(0, 10), f);
  }
  // The service worker keeps every one of them, and nothing else.
  assert.deepEqual(listedFiles(SITE).sort(), files.filter((f) => f !== "sw.js").sort());
});

test("every reference in the page's files names a file of the site", { skip }, () => {
  const files = new Set(siteFiles());
  const refs = [];
  for (const f of files) {
    if (!/\.(html|js|css|webmanifest)$/.test(f) || f === "sw.js") continue;
    const text = readFileSync(path.join(SITE, f), "utf8");
    const found = [
      ...[...text.matchAll(/\b(?:href|src)="([^"]+)"/g)].map((m) => m[1]),
      ...[...text.matchAll(/\bimport\b[^"';]*?from\s*"([^"]+)"/g)].map((m) => m[1]),
      ...[...text.matchAll(/url\("([^"]+)"\)/g)].map((m) => m[1]),
      ...[...text.matchAll(/"src":\s*"([^"]+)"/g)].map((m) => m[1]),
      ...[...text.matchAll(/"([\w.-]+\.wasm)"/g)].map((m) => m[1]),
    ];
    // A reference is relative to the file's own folder (a screen's module imports "../view.js").
    for (const r of found) refs.push([f, path.posix.normalize(path.posix.join(path.posix.dirname(f), r))]);
  }
  assert.ok(refs.length >= 15, `only ${refs.length} references found`);
  for (const [from, to] of refs) assert.ok(files.has(to), `${from} refers to ${to}, which is not in the site`);
  // The module names its WebAssembly by the hashed name.
  const module = [...files].find((f) => /^proporzioni\.[0-9a-f]{10}\.js$/.test(f));
  assert.ok(refs.some(([from, to]) => from === module && HASHED.test(to) && to.endsWith(".wasm")));
});

test("each text file and the module have a faithful .gz and .br beside them", { skip }, () => {
  const files = siteFiles();
  for (const f of files.filter((f) => !/\.(gz|br)$/.test(f))) {
    const plain = readFileSync(path.join(SITE, f));
    const compressible = /\.(html|js|css|json|webmanifest|svg|txt|wasm)$/.test(f);
    assert.equal(files.includes(f + ".gz"), compressible, `${f}.gz`);
    assert.equal(files.includes(f + ".br"), compressible, `${f}.br`);
    if (!compressible) continue;
    assert.deepEqual(gunzipSync(readFileSync(path.join(SITE, f + ".gz"))), plain, `${f}.gz`);
    assert.deepEqual(brotliDecompressSync(readFileSync(path.join(SITE, f + ".br"))), plain, `${f}.br`);
  }
});
