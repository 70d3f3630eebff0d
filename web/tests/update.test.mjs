// A new version deployed while the page is open: the page keeps running
// its own version, finds the new worker waiting and offers "Reload"
// (announced), and Reload brings the new version up at the same place.
import { test } from "node:test";
import assert from "node:assert/strict";
import { chmodSync, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { SITE } from "../tools/driver.mjs";
import { withApp, firstStart, enter, taps, skipWeb } from "./helpers.mjs";

// The next version of the site in `site`: its worker's version changed, as
// a deploy of changed files changes it (the compressed copies go, so no
// server hands out the old bytes for the new file).
function deployNext(site) {
  const file = path.join(site, "sw.js");
  const text = readFileSync(file, "utf8");
  const next = text.replace(/const VERSION = "([^"]*)"/, (_, v) => `const VERSION = "${v}-next"`);
  assert.notEqual(next, text, "the worker names its version");
  writeFileSync(file, next);
  for (const copy of ["sw.js.br", "sw.js.gz"]) rmSync(path.join(site, copy), { force: true });
  return /const VERSION = "([^"]*)"/.exec(next)[1];
}

test("a new version waits, is offered, and Reload brings it up at the same place", { skip: skipWeb, timeout: 120_000 }, async () => {
  const site = mkdtempSync(path.join(tmpdir(), "proporzioni-site-"));
  try {
    // Readable by all: nginx reads it as its own user.
    chmodSync(site, 0o755);
    cpSync(SITE, site, { recursive: true });
    await withApp({ site }, async (app) => {
      await firstStart(app, "english");
      await app.page.evaluate(() => navigator.serviceWorker.ready);
      await app.reload(); // under the first version's worker
      assert.ok(await app.page.evaluate(() => navigator.serviceWorker.controller !== null));
      await taps(app, "risolutore", "classica", "posiziona_x", "x_a");
      await enter(app, "slot_b", "9");
      const version = deployNext(site);
      // The page looks again as it is shown again.
      await app.page.evaluate(() => document.dispatchEvent(new Event("visibilitychange")));
      await app.page.waitForSelector("#update:not([hidden]) button", { timeout: 60_000 });
      assert.equal((await app.page.textContent("#update")).trim(), "A new version is ready — Reload");
      assert.equal((await app.page.textContent("#said")).trim(), "A new version is ready — Reload");
      // Until the student says so, the old version runs on, whole: a screen
      // whose files load later still comes from it.
      await taps(app, "indietro", "indietro", "teoria");
      assert.equal(await app.screen(), "Teoria");
      await taps(app, "indietro", "risolutore", "classica");
      await enter(app, "slot_c", "12");
      const before = await app.dump();
      const loaded = app.page.waitForEvent("load");
      await app.page.click("#update button");
      await loaded;
      await app.ready();
      const after = await app.dump();
      assert.equal(after.screen, "Risolutore_proporzioni_classiche");
      for (const p of ["Valore_Esterno_sx", "Valore_Interno_sx", "Valore_Interno_dx"]) assert.equal(after.parts[p].text, before.parts[p].text, p);
      assert.deepEqual(await app.page.evaluate(() => caches.keys()), [`proporzioni-${version}`]);
      assert.ok(await app.page.evaluate(() => document.getElementById("update").hidden));
    });
  } finally {
    rmSync(site, { recursive: true, force: true });
  }
});
