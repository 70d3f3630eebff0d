// The app's flows in the browser, as a student takes them: a first start
// through language and consent, a classic and a continued solve, a
// verification, and a second start that goes straight to the menu.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { withApp, firstStart, enter, taps, tidy, skipWeb } from "./helpers.mjs";

test("a classic solve gives x as a built-up fraction and its steps", { skip: skipWeb }, () =>
  withApp({}, async (app) => {
    assert.equal(await app.screen(), "Seleziona_lingua");
    await firstStart(app);
    await taps(app, "risolutore", "classica", "posiziona_x", "x_a");
    await enter(app, "slot_b", "9");
    await enter(app, "slot_c", "12");
    await enter(app, "slot_d", "30");
    await taps(app, "calcola");
    const d = await app.dump();
    assert.equal(d.screen, "Risultato");
    assert.equal(tidy(d.parts.x1_numeratore.text), "18");
    assert.equal(tidy(d.parts.x1_denominatore.text), "5");
    assert.equal(tidy(d.parts.Proporzione.text), "x : 9 = 12 : 30");
    // Drawn as maths: the numerator sits above the denominator.
    assert.ok(d.parts.x1_numeratore.visible && d.parts.x1_denominatore.visible);
    assert.ok(d.parts.x1_numeratore.rect[1] + d.parts.x1_numeratore.rect[3] <= d.parts.x1_denominatore.rect[1] + 1);
    assert.equal(await app.page.locator("[data-screen=Risultato] mfrac").count(), 1);
    // The two views are a pair of toggles, and a toggle moves nothing.
    assert.equal(d.controls.risultati_interi.rect.join(), (await app.dump()).controls.risultati_interi.rect.join());
    await taps(app, "risultati_decimali");
    const decimal = await app.dump();
    assert.equal(tidy(decimal.parts.x1_centrale.text), "x = 3.6");
    for (const c of ["risultati_interi", "risultati_decimali", "passaggi"]) assert.deepEqual(decimal.controls[c].rect, d.controls[c].rect, c);
    assert.equal(await app.page.getAttribute("[data-control=risultati_decimali]", "aria-pressed"), "true");
    await taps(app, "passaggi");
    const steps = await app.dump();
    assert.equal(steps.screen, "Passaggi");
    assert.match(steps.parts.Numeratore_1.text, /9\s+∙\s+12/);
    await taps(app, "indietro");
    assert.equal(await app.screen(), "Risolutore_proporzioni_classiche");
  }));

test("a continued solve after inverting the x pair", { skip: skipWeb }, () =>
  withApp({}, async (app) => {
    await firstStart(app);
    await taps(app, "risolutore", "continua");
    const board = await app.dump();
    assert.equal(tidy(board.parts.Valore_Interno_sx.text), "x");
    assert.equal(tidy(board.parts.Valore_Interno_dx.text), "x");
    await taps(app, "inverti");
    const inverted = await app.dump();
    assert.equal(tidy(inverted.parts.Valore_Esterno_sx.text), "x");
    assert.equal(tidy(inverted.parts.Valore_Esterno_dx.text), "x");
    await enter(app, "slot_b", "4");
    await enter(app, "slot_c", "9");
    await taps(app, "calcola");
    const d = await app.dump();
    assert.equal(d.screen, "Risultato");
    assert.equal(tidy(d.parts.x1_centrale.text), "x = 6");
    assert.equal(tidy(d.parts.Proporzione.text), "x : 4 = 9 : x");
  }));

test("a verification in English says correct, in green with its icon", { skip: skipWeb }, () =>
  withApp({ lang: "en-US" }, async (app) => {
    await firstStart(app, "english");
    await taps(app, "verificatore");
    await enter(app, "slot_a", "2");
    await enter(app, "slot_b", "4");
    await enter(app, "slot_c", "3");
    await enter(app, "slot_d", "6");
    await taps(app, "verifica");
    const d = await app.dump();
    assert.match(d.parts.Risultato.text, /The proportion is correct/);
    const verdict = await app.page.locator(".verdict").evaluate((e) => ({ kind: e.className, icon: e.querySelector(".verdict-icon").textContent }));
    assert.match(verdict.kind, /correct/);
    assert.equal(verdict.icon, "✓");
    assert.equal(d.controls.impostazioni.name, "Settings");
    assert.equal(await app.page.getAttribute("html", "lang"), "en");
  }));

test("a first start in French goes through language and consent, a second start straight to the menu", { skip: skipWeb }, async () => {
  const profile = mkdtempSync(path.join(tmpdir(), "proporzioni-profile-"));
  try {
    await withApp({ lang: "fr-FR", profile }, async (app) => {
      const language = await app.dump();
      assert.equal(language.screen, "Seleziona_lingua");
      assert.match(language.parts.Seleziona_la_lingua.text, /Français/);
      assert.equal(await app.page.getAttribute("[data-control=francais]", "aria-pressed"), "true");
      await taps(app, "francais", "fatto");
      const consent = await app.dump();
      assert.equal(consent.screen, "Consenso_annunci_personalizzati");
      assert.doesNotMatch(consent.parts.titolo.text, /Acconsenti/);
      await taps(app, "acconsenti");
      const menu = await app.dump();
      assert.equal(menu.screen, "Menu_Principale");
      assert.notEqual(tidy(menu.parts.titolo.text), "RISOLVI PROPORZIONI");
      // The banner has loaded and nothing sits under it.
      await app.wait();
      const shown = await app.dump();
      assert.ok(shown.chrome.banner, "the banner shows");
      assert.equal(shown.chrome.interstitial, false);
    });
    await withApp({ lang: "fr-FR", profile }, async (app) => {
      const d = await app.dump();
      assert.equal(d.screen, "Menu_Principale");
      assert.notEqual(tidy(d.parts.titolo.text), "RISOLVI PROPORZIONI");
    });
  } finally {
    rmSync(profile, { recursive: true, force: true });
  }
});
