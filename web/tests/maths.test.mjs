// Maths set as a textbook sets it, from the core's typesetter, and read in
// words of the shown language: a true minus and a middle dot, a built-up
// fraction, a radical stretched over the fraction under it, slots named by
// their letter and value.
import { test } from "node:test";
import assert from "node:assert/strict";
import { withApp, firstStart, enter, taps, skipWeb } from "./helpers.mjs";

// The text of every <math> under the selector, and its accessible name.
const drawn = (app, selector) =>
  app.page.locator(selector).first().evaluate((e) => ({
    text: [...e.querySelectorAll("math")].map((m) => m.textContent).join(" | "),
    name: (e.closest("[aria-label]") || e).getAttribute("aria-label"),
  }));

test("a negative result is drawn with a true minus and read in English words", { skip: skipWeb }, () =>
  withApp({ lang: "en-US" }, async (app) => {
    await firstStart(app, "english");
    await taps(app, "risolutore", "classica", "posiziona_x", "x_a");
    const board = await app.dump();
    assert.equal(board.controls.slot_a.name, "a: x");
    assert.equal(board.controls.slot_b.name, "b: empty");
    await enter(app, "slot_b", "9");
    await enter(app, "slot_c", "-12");
    await enter(app, "slot_d", "30");
    assert.equal((await app.dump()).controls.slot_c.name, "c: minus 12");
    await taps(app, "calcola");
    const result = await drawn(app, ".result-card .result");
    assert.equal(result.text, "x=\u2212185");
    assert.equal(result.name, "x equals minus 18 over 5");
    assert.equal(await app.page.locator(".result-card mfrac").count(), 1);
    const proportion = await drawn(app, "[data-screen=Risultato] [data-part=Proporzione]");
    assert.equal(proportion.name, "x is to 9 as minus 12 is to 30");
    assert.equal(proportion.text, "x\u22369=\u221212\u223630");
    await taps(app, "passaggi");
    // 9 · (−12) over 30: a middle dot, parentheses round the signed factor.
    const step = await drawn(app, ".step-card .result");
    assert.equal(step.text, "x=9\u00b7(\u221212)30");
    assert.doesNotMatch(step.text, /[-\u2219]/);
    assert.match(step.name, /^x equals 9 times minus 12/);
    // Brackets around a line of text height keep that height, with no gaps.
    const bracket = await app.page.locator("[data-screen=Passaggi] .step-card mo").filter({ hasText: "(" }).first().evaluate((m) => m.getBoundingClientRect().width / parseFloat(getComputedStyle(m).fontSize));
    assert.ok(bracket < 0.5, `a bracket ${bracket.toFixed(2)} em wide`);
  }));

test("a root over a fraction stretches over it, and reads in Italian words", { skip: skipWeb }, () =>
  withApp({}, async (app) => {
    await firstStart(app);
    await taps(app, "risolutore", "continua");
    await enter(app, "slot_a", "1");
    await enter(app, "slot_d", "2/3");
    const board = await app.dump();
    assert.equal(board.controls.slot_b.name, "b: x");
    assert.equal(board.controls.slot_d.name, "d: 2 fratto 3");
    // A fraction in a slot is built up there too.
    assert.equal(await app.page.locator("[data-screen=Risolutore_proporzioni_continue] [data-control=slot_d] mfrac").count(), 1);
    await taps(app, "calcola");
    const root = await app.page.locator(".result-card msqrt").evaluate((s) => {
      const frac = s.querySelector("mfrac").getBoundingClientRect();
      const r = s.getBoundingClientRect();
      return { rootTop: r.top, rootHeight: r.height, fracTop: frac.top, fracHeight: frac.height };
    });
    assert.ok(root.rootTop <= root.fracTop && root.rootHeight >= root.fracHeight, JSON.stringify(root));
    const result = await drawn(app, ".result-card .result");
    assert.equal(result.name, "x è uguale alla radice quadrata di 2 fratto 3");
    // The font with a MATH table draws it, not a text font.
    const cdp = await app.context.newCDPSession(app.page);
    const { root: doc } = await cdp.send("DOM.getDocument", { depth: -1 });
    const { nodeId } = await cdp.send("DOM.querySelector", { nodeId: doc.nodeId, selector: ".result-card mn" });
    await cdp.send("CSS.enable");
    const { fonts } = await cdp.send("CSS.getPlatformFontsForNode", { nodeId });
    assert.deepEqual(
      fonts.map((f) => f.familyName),
      ["ProporzioniMath"]
    );
  }));
