// Installed and offline: the service worker keeps every file, so a reload
// with the network off starts on the menu and solves; the page meets
// Chromium's installability criteria.
import { test } from "node:test";
import assert from "node:assert/strict";
import { withApp, firstStart, enter, taps, tidy, skipWeb } from "./helpers.mjs";

test("with the network off a reload starts and solves", { skip: skipWeb }, () =>
  withApp({}, async (app) => {
    await firstStart(app);
    await app.page.evaluate(() => navigator.serviceWorker.ready);
    await app.reload(); // now under the service worker's control
    assert.ok(await app.page.evaluate(() => navigator.serviceWorker.controller !== null));
    await app.offline(true);
    await app.reload();
    assert.equal(await app.screen(), "Menu_Principale");
    await taps(app, "risolutore", "classica", "posiziona_x", "x_d");
    await enter(app, "slot_a", "2");
    await enter(app, "slot_b", "3");
    await enter(app, "slot_c", "4");
    await taps(app, "calcola");
    const d = await app.dump();
    assert.equal(d.screen, "Risultato");
    assert.equal(tidy(d.parts.x1_centrale.text), "x = 6");
    // The math font came from the cache too.
    assert.ok(await app.page.evaluate(() => document.fonts.check("20px ProporzioniMath")));
  }));

test("the page meets Chromium's installability criteria", { skip: skipWeb }, () =>
  withApp({}, async (app) => {
    await app.page.evaluate(() => navigator.serviceWorker.ready);
    const cdp = await app.context.newCDPSession(app.page);
    const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
    assert.deepEqual(installabilityErrors, []);
    const manifest = await cdp.send("Page.getAppManifest");
    assert.deepEqual(manifest.errors, []);
  }));
