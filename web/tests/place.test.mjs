// The app keeps its place in the tab: the browser's Back does what the
// screen's back control does and leaves the app only from the main menu,
// and a reload comes back to the same screen with the same board, keypad
// display and result.
import { test } from "node:test";
import assert from "node:assert/strict";
import { withApp, firstStart, enter, taps, tidy, skipWeb } from "./helpers.mjs";

async function back(app) {
  await app.page.goBack({ waitUntil: "commit" }).catch(() => {});
  await app.settle();
  await app.settle();
}

test("Back goes back a screen at every depth, and leaves only from the main menu", { skip: skipWeb }, () =>
  withApp({}, async (app) => {
    await firstStart(app);
    await taps(app, "risolutore", "classica", "posiziona_x", "x_a", "slot_b");
    // Keypad, board, solver menu, main menu: the way the back controls go.
    for (const screen of ["Risolutore_proporzioni_classiche", "Menu_risolutore", "Menu_Principale"]) {
      await back(app);
      assert.equal(await app.screen(), screen);
      assert.equal(new URL(app.page.url()).origin, app.origin);
    }
    // Home by the app's own controls: Back still goes only one screen back.
    await taps(app, "verificatore", "indietro");
    assert.equal(await app.screen(), "Menu_Principale");
    await taps(app, "teoria");
    await back(app);
    assert.equal(await app.screen(), "Menu_Principale");
    // From the main menu Back leaves the app (to the blank page it came from).
    await app.page.goBack({ waitUntil: "commit" });
    assert.notEqual(new URL(app.page.url()).origin, app.origin);
  }));

test("a reload comes back to the same place", { skip: skipWeb }, () =>
  withApp({}, async (app) => {
    await firstStart(app);
    // On the keypad, mid-value.
    await taps(app, "risolutore", "classica", "posiziona_x", "x_a");
    await enter(app, "slot_b", "9");
    await taps(app, "slot_c", "tasto_1", "tasto_2");
    const keypad = await app.dump();
    await app.reload();
    const again = await app.dump();
    assert.equal(again.screen, "Inserimento");
    assert.equal(again.parts.Valore_schermo.text, keypad.parts.Valore_schermo.text);
    // The value goes on where it stopped, into the same board.
    await taps(app, "tasto_invio");
    await enter(app, "slot_d", "30");
    await taps(app, "calcola");
    const result = await app.dump();
    assert.equal(tidy(result.parts.Proporzione.text), "x : 9 = 12 : 30");
    // On the result, in its decimal view.
    await taps(app, "risultati_decimali");
    await app.reload();
    const shown = await app.dump();
    assert.equal(shown.screen, "Risultato");
    assert.equal(tidy(shown.parts.x1_centrale.text), "x = 3.6");
    assert.equal(tidy(shown.parts.Proporzione.text), "x : 9 = 12 : 30");
    // Back after the reload still does what the screen's back does.
    await back(app);
    assert.equal(await app.screen(), "Risolutore_proporzioni_classiche");
    // On the checker after a check.
    await taps(app, "indietro", "indietro", "verificatore");
    for (const [slot, v] of [["slot_a", "2"], ["slot_b", "3"], ["slot_c", "4"], ["slot_d", "6"]]) await enter(app, slot, v);
    await taps(app, "verifica");
    const checked = await app.dump();
    await app.reload();
    const kept = await app.dump();
    assert.equal(kept.screen, "Verificatore_proporzioni");
    assert.equal(tidy(kept.parts.Risultato.text), tidy(checked.parts.Risultato.text));
  }));
