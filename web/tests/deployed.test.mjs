// The app as deployed, through nginx with the deployed site file: what a
// first visit costs on the wire, and what the service worker keeps. The
// flows, offline and installability run through nginx too, in
// scripts/test.sh (PROPORZIONI_WEB_SERVER=nginx).
import { test } from "node:test";
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync, chmodSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { SITE } from "../tools/driver.mjs";
import { serveNginx, nginxMissing } from "../tools/nginx.mjs";
import { listedFiles } from "../tools/site_files.mjs";
import { withApp, skipWeb } from "./helpers.mjs";

const skip = skipWeb || nginxMissing;
const BUDGET = 400 * 1024;
const HASHED = /\.[0-9a-f]{10}\.[a-z0-9]+$/;
const kb = (n) => (n / 1024).toFixed(1) + " KB";

// The service worker has filled its cache: the names it holds.
async function cached(app) {
  await app.page.evaluate(() => navigator.serviceWorker.ready);
  return app.page.evaluate(async () => {
    for (const until = Date.now() + 10_000; Date.now() < until; await new Promise((r) => setTimeout(r, 50))) {
      const keys = await caches.keys();
      if (keys.length === 1 && navigator.serviceWorker.controller) {
        const names = (await (await caches.open(keys[0])).keys()).map((r) => new URL(r.url).pathname.slice(1));
        return { cache: keys[0], names };
      }
    }
    return { cache: (await caches.keys()).join(", "), names: [] };
  });
}

test("a first visit through nginx sends each file once, compressed, within the budget", { skip }, async (t) => {
  let log = [];
  let resources = 0;
  await withApp({ server: serveNginx }, async (app) => {
    // The service worker takes every file (and reloads control the page).
    const { names } = await cached(app);
    assert.deepEqual(names.filter((n) => n !== "").sort(), listedFiles(SITE).sort());
    resources = await app.page.evaluate(() => [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")].reduce((s, e) => s + e.transferSize, 0));
    log = app.server.accessLog();
  });
  // The launcher's own check is the first line.
  log = log.slice(1);
  const sent = log.reduce((s, e) => s + e.bytes, 0);
  t.diagnostic(`first visit through nginx: ${kb(sent)} of bodies in ${log.length} requests (the page's resource timing: ${kb(resources)} with headers)`);
  assert.ok(sent <= BUDGET, `${sent} bytes`);
  // Text and the module came compressed; nothing hashed came twice (the
  // worker took the page's copies from the browser's cache).
  for (const e of log.filter((e) => e.status === 200 && /\.(js|css|wasm|html|webmanifest)$/.test(e.uri))) assert.notEqual(e.coding, "", `${e.uri} sent uncompressed`);
  const hashed = log.filter((e) => HASHED.test(e.uri)).map((e) => e.uri);
  assert.deepEqual(hashed, [...new Set(hashed)], "a hashed file was fetched twice");
});

test("an update keeps what did not change and drops the old cache when it takes over", { skip }, async (t) => {
  const dir = mkdtempSync(path.join(tmpdir(), "proporzioni-update-"));
  t.after(() => rmSync(dir, { recursive: true, force: true }));
  // nginx runs as nobody under root: the copies must be readable by all.
  chmodSync(dir, 0o755);
  const profile = path.join(dir, "profile");
  const next = path.join(dir, "next");
  cpSync(SITE, next, { recursive: true });
  // The next version: the same files but a changed worker (a new version string).
  const sw = readFileSync(path.join(next, "sw.js"), "utf8").replace(/const VERSION = "([0-9a-f]+)"/, 'const VERSION = "$1next"');
  writeFileSync(path.join(next, "sw.js"), sw);
  rmSync(path.join(next, "sw.js.gz"));
  rmSync(path.join(next, "sw.js.br"));

  const first = await withApp({ server: serveNginx, profile }, async (app) => (await cached(app)).cache);
  let log = [];
  const second = await withApp({ server: serveNginx, profile, site: next }, async (app) => {
    // The open page keeps its version: the new worker waits, and takes
    // over on the student's Reload.
    await app.page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    await app.page.waitForSelector("#update:not([hidden]) button", { timeout: 30_000 });
    const loaded = app.page.waitForEvent("load");
    await app.page.click("#update button");
    await loaded;
    await app.ready();
    const now = await cached(app);
    log = app.server.accessLog();
    return now;
  });
  assert.notEqual(second.cache, first, "the new version took over");
  assert.ok(second.cache.endsWith("next"));
  assert.deepEqual(second.names.filter((n) => n !== "").sort(), listedFiles(SITE).sort());
  // Nothing hashed was downloaded again: the new cache took the old copies.
  assert.deepEqual(log.filter((e) => HASHED.test(e.uri) && e.status === 200).map((e) => e.uri), []);
});
