// The screen reader walk's own checks, held to small pages that have the
// fault each one is for and pages that do not: an announcement that a
// reader hears or misses, a Tab order that leaves reading order, an
// interstitial that lets the focus or the screen behind out, a caption cut
// or spilling out of its button, and text below the contrast it needs.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import { chromium } from "playwright-core";
import { CHROMIUM } from "../tools/driver.mjs";
import { Walk, Results } from "../tools/a11y_reader.mjs";
import { AxTree } from "../tools/ax_tree.mjs";
import { inPage, cutTexts, lowContrast } from "../tools/ax_page.mjs";
import { inWords } from "../tools/a11y_words.mjs";
import { unlessMissing } from "./missing.mjs";

const skip = unlessMissing(!existsSync(CHROMIUM) && "no chromium at " + CHROMIUM + " (scripts/install-deps.sh installs it)");

let browser = null;
before(async () => {
  if (skip) return;
  browser = await chromium.launch({ executablePath: CHROMIUM, headless: true, args: process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [] });
});
after(async () => {
  if (browser) await browser.close();
});

// A page of its own in place of the app: what the walk asks of the app.
class Fixture {
  static async open(html, { size = [390, 844], mode = "reader" } = {}) {
    const context = await browser.newContext({ viewport: { width: size[0], height: size[1] } });
    const page = await context.newPage();
    await page.setContent(`<!doctype html><html lang="en"><head><meta charset="utf-8"><title>Fixture</title></head><body>${html}</body></html>`);
    const app = new Fixture(context, page);
    const lines = [];
    app.results = new Results((l) => lines.push(l));
    app.lines = lines;
    app.walk = await Walk.open({ app, results: app.results, run: "fixture", lingua: "English", out: (l) => lines.push(l), mode, contrast: false });
    return app;
  }
  constructor(context, page) {
    this.context = context;
    this.page = page;
  }
  async wait() {}
  async settle() {
    await this.page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0))));
  }
  async theme(scheme) {
    await this.page.emulateMedia({ colorScheme: scheme });
  }
  // The checks recorded under `name`: [ok, detail] each.
  checks(name) {
    return this.results.all.filter(([check]) => check === name).map(([, ok, detail]) => [ok, detail]);
  }
  async close() {
    await this.context.close();
  }
}

async function withFixture(html, options, work) {
  const f = await Fixture.open(html, options);
  try {
    return await work(f);
  } finally {
    await f.close();
  }
}

test("a name is in words when a reader can say it", () => {
  const cases = [
    ["Back", true],
    ["9", true],
    ["b: 9", true],
    ["a: empty", true],
    ["Put the x in a", true],
    ["←", false],
    ["⚙", false],
    ["x → a", false],
    ["C", false],
    ["x", false],
    ["+/-", false],
    ["", false],
  ];
  for (const [name, words] of cases) assert.equal(inWords(name), words, JSON.stringify(name));
});

test("the tree a reader gets: ignored nodes gone, a control said by its name, focus found", { skip }, () =>
  withFixture(
    `<main><div><div><h1 tabindex="-1" id="t">Board</h1></div></div>
     <button aria-label="Back"><span>←</span></button>
     <p aria-hidden="true">AD</p><div role="status"></div></main>`,
    {},
    async (f) => {
      await f.page.focus("#t");
      const tree = await AxTree.read(f.walk.cdp);
      const lines = tree.lines();
      assert.ok(lines.some((l) => /^\s+heading 1 "Board" focused$/.test(l)), lines.join("\n"));
      assert.ok(lines.some((l) => /^\s+button "Back"$/.test(l)), "the glyph inside the button is not read beside its name");
      assert.ok(!lines.some((l) => /←|AD/.test(l)), lines.join("\n"));
      assert.ok(lines.some((l) => /status live polite/.test(l)));
      assert.equal(tree.focused().name, "Board");
      assert.deepEqual(
        tree.controls().map((n) => n.name),
        ["Back"]
      );
    }
  ));

// Each case writes "The proportion is correct" somewhere, as a page would
// after a check; the walk hears it only from a region that was there.
test("an announcement is heard from a live region that was there before, or an alert", { skip }, () =>
  withFixture(
    `<div role="status" id="polite"></div><div aria-live="assertive" id="assertive"></div>
     <div role="status" id="hidden" hidden></div><div id="plain"></div><div id="host"></div>`,
    {},
    async (f) => {
      const say = "The proportion is correct";
      const cases = [
        ["into a polite status", `polite.textContent = ${JSON.stringify(say)}`, true, /comes into status/],
        ["into an assertive region", `assertive.textContent = ${JSON.stringify(say)}`, true, /comes into/],
        ["as a new alert", `host.innerHTML = '<div role="alert">${say}</div>'`, true, /comes as alert/],
        ["into a status made with it", `host.innerHTML = '<div role="status">${say}</div>'`, false, /came with it/],
        ["into a status shown with it", `hidden.textContent = ${JSON.stringify(say)}; hidden.hidden = false`, false, /came with it/],
        ["into a plain box", `plain.textContent = ${JSON.stringify(say)}`, false, /in no live region/],
        ["nowhere", ``, false, /nowhere in the tree/],
      ];
      for (const [what, action, heard, detail] of cases) {
        await f.page.evaluate(() => {
          for (const id of ["polite", "assertive", "hidden", "plain", "host"]) document.getElementById(id).textContent = "";
          document.getElementById("hidden").hidden = true;
        });
        const before = await f.walk.settle();
        if (action) await f.page.evaluate(action);
        await f.walk.settle();
        f.walk.checkAnnounced(say, before, "the verdict");
        const [ok, said] = f.checks("announced").at(-1);
        assert.equal(ok, heard, `${what}: ${said}`);
        assert.match(said, detail, what);
      }
    }
  ));

test("Tab order: reading order holds, a jump out of it or a stop that is not a control fails", { skip }, async () => {
  const cases = [
    ["in reading order", `<button>One</button><button>Two</button><button>Three</button>`, true, /3 controls in reading order/],
    ["a positive tabindex", `<button>One</button><button>Two</button><button tabindex="1">Three</button><button>Four</button>`, false, /Tab visits button "Three", button "One", button "Two", button "Four"/],
    ["a focusable box", `<button>One</button><div tabindex="0">box</div><button>Two</button>`, false, /Tab visits/],
  ];
  for (const [what, html, holds, detail] of cases) {
    await withFixture(html, {}, async (f) => {
      await f.walk.checkTabOrder();
      const [[forward, said], [backward]] = [f.checks("Tab in reading order")[0], f.checks("Shift+Tab in reverse order")[0]];
      assert.equal(forward, holds, `${what}: ${said}`);
      assert.equal(backward, holds, what);
      assert.match(said, detail, what);
    });
  }
});

test("a set of radio buttons is one Tab stop, and arrows reach the one to press", { skip }, () =>
  withFixture(
    `<div role="radiogroup" aria-label="Language"><label><input type="radio" name="l" checked>English</label><label><input type="radio" name="l">Italiano</label></div><button>Done</button>`,
    {},
    async (f) => {
      await f.walk.checkTabOrder();
      const [ok, said] = f.checks("Tab in reading order")[0];
      assert.ok(ok, said);
      await f.walk.press("Italiano");
      f.walk.checkChecked(["English", "Italiano"], "Italiano");
      assert.deepEqual(f.checks("walk"), [], "Tab and the arrows reach it");
      const [checked, detail] = f.checks("checked state")[0];
      assert.ok(checked, detail);
    }
  ));

test("the continued board's fixed x: not offered, or saying why, but never a press that does nothing", { skip }, async () => {
  const cases = [
    ["a button that does nothing", `<button aria-label="b: x">x</button>`, false, /offers a press that does nothing/],
    ["a button that cannot be pressed", `<button aria-label="b: x" disabled>x</button>`, true, /is not offered as a press/],
    ["a slot that is no button", `<span role="img" aria-label="b: x">x</span>`, true, /is not offered as a press/],
    ["a button that says why", `<button aria-label="b: x" onclick="why.textContent = 'The x stays in b'">x</button>`, true, /says why/],
  ];
  for (const [what, slot, ok, detail] of cases) {
    await withFixture(`<div role="group" aria-label="Proportion"><button aria-label="a: empty">a</button>${slot}</div><div role="status" id="why"></div>`, {}, async (f) => {
      await f.walk.checkFixedSlot("b");
      const [got, said] = f.checks("fixed slot")[0];
      assert.equal(got, ok, `${what}: ${said}`);
      assert.match(said, detail, what);
    });
  }
});

test("Tab goes on from the focused title, not back to the top", { skip }, () =>
  withFixture(`<button>Back</button><h1 tabindex="-1" id="t">Title</h1><button>Next</button><button>Last</button>`, {}, async (f) => {
    await f.page.focus("#t");
    await f.walk.settle();
    await f.walk.checkTabOrder();
    const [ok, said] = f.checks("Tab in reading order")[0];
    assert.ok(ok, said);
    assert.match(said, /from heading 1 "Title"/);
  }));

// The screen behind, and the interstitial that will show over it.
const BEHIND = `<main id="main"><button>Settings</button><button>Calculate</button></main>`;
const interstitialCases = [
  [
    "a modal dialog, the rest inert",
    `<div id="ad" hidden role="dialog" aria-modal="true" aria-label="Advertisement" style="position: fixed; inset: 0; background: #000"><button id="close" aria-label="Close the ad">✕</button></div>`,
    `main.inert = true`,
    { "a modal dialog in words": true, modal: true, "focus in the dialog": true, "focus trapped": true, "modal to the pointer": true },
  ],
  [
    "a dialog without a name, not modal, the rest live",
    `<div id="ad" hidden role="dialog" style="position: fixed; inset: 0; pointer-events: none"><button id="close" aria-label="Close the ad" style="pointer-events: auto">✕</button></div>`,
    ``,
    { "a modal dialog in words": false, modal: false, "focus in the dialog": true, "focus trapped": false, "modal to the pointer": false },
  ],
];

test("the interstitial: named, modal, holding the focus and the pointer, or found out", { skip }, async () => {
  for (const [what, ad, setUp, want] of interstitialCases) {
    await withFixture(BEHIND + ad, {}, async (f) => {
      const behind = await f.walk.settle();
      await f.page.evaluate(`ad.hidden = false; ${setUp}`);
      await f.page.focus("#close");
      await f.walk.settle();
      await f.walk.checkInterstitial(behind);
      for (const [check, ok] of Object.entries(want)) {
        const [got, said] = f.checks(check)[0];
        assert.equal(got, ok, `${what}, ${check}: ${said}`);
      }
    });
  }
});

// Runs in the fixture: the cut texts of the page.
const cut = (f) => inPage(f.walk.cdp, [], cutTexts);

test("a text cut, spilling, elided, past the side or covered is found; a whole one is not", { skip }, async () => {
  const button = "font: 16px sans-serif; height: 48px; padding: 0 8px;";
  const cases = [
    ["a caption that fits", `<button style="${button} width: 120px">Decimal</button>`, []],
    ["a caption wider than its button", `<button style="${button} width: 40px; white-space: nowrap">Decimal</button>`, [/"Decimal" overflows button/]],
    ["a box that hides what does not fit", `<div style="width: 40px; overflow: hidden; white-space: nowrap; font: 16px sans-serif">Decimal view</div>`, [/"Decimal view" is cut at the side of div/]],
    ["an elided text", `<div style="width: 40px; overflow: hidden; white-space: nowrap; text-overflow: ellipsis; font: 16px sans-serif">Decimal view</div>`, [/"Decimal view" is elided/]],
    ["a text past the window's side", `<p style="white-space: nowrap; margin-left: 300px; font: 16px sans-serif">The proportion is correct</p>`, [/runs past the window's side/]],
    ["a text under a header that stays", `<div style="position: fixed; top: 0; left: 0; right: 0; height: 60px; background: #fff">Title</div><p style="margin-top: 20px; font: 16px sans-serif">Under the title</p>`, [/"Under the title" is under div/]],
    ["a live region kept for a reader, clipped to nothing", `<div role="status" style="position: fixed; top: 0; left: 0; width: 1px; height: 1px; overflow: hidden; white-space: nowrap; clip-path: inset(50%)">x equals 3.6, a long announcement</div><p style="font: 16px sans-serif">Result</p>`, []],
    ["a text clipped in a box that shows some of it", `<div style="width: 60px; height: 20px; clip-path: inset(50%)"><div style="width: 40px; overflow: hidden; white-space: nowrap; font: 16px sans-serif">Decimal view</div></div>`, [/"Decimal view" is cut at the side of div/]],
    ["a paragraph taller than what a header that stays leaves, read by scrolling", `<div style="height: 200px; overflow-y: auto; scroll-padding-top: 120px"><div style="position: sticky; top: 0; height: 120px; background: #fff">Title</div><p style="margin: 0; font: 16px/20px sans-serif">${"Your data will be processed to personalise the ads. ".repeat(4)}</p></div>`, []],
    ["a tall maths font in a small box", `<button style="${button} width: 80px; overflow: hidden; font-size: 40px"><math><mi>a</mi></math></button>`, []],
  ];
  for (const [what, html, faults] of cases) {
    await withFixture(html, { size: [320, 256], mode: "layout" }, async (f) => {
      const got = await cut(f);
      assert.equal(got.length, faults.length, `${what}: ${got.join("; ")}`);
      faults.forEach((fault, i) => assert.match(got[i], fault, what));
    });
  }
});

test("contrast: each text against what it is drawn on, the large text's lower bar, gradients, fading, both palettes", { skip }, async () => {
  const text = (style, words = "The proportion is correct") => `<p style="margin: 0; font: 16px sans-serif; ${style}">${words}</p>`;
  const cases = [
    ["dark grey on white", text("color: #767676; background: #fff"), "light", null],
    ["mid grey on white", text("color: #777; background: #fff"), "light", 4.47],
    ["grey at 24 px", text("color: #949494; background: #fff; font-size: 24px"), "light", null],
    ["the same grey at 16 px", text("color: #949494; background: #fff"), "light", 3.03],
    ["white on a gradient to light grey", text("color: #fff; background: linear-gradient(#000, #ccc)"), "light", 1.6],
    ["black faded to half on white", text("color: #000; background: transparent; opacity: 0.5"), "light", 3.95],
    ["a text in a card over the page", `<div style="background: #000; padding: 8px"><div style="background: rgba(255,255,255,0.5)">${text("color: #fff")}</div></div>`, "light", 3.94],
    ["a dark palette that loses its text", `<style>@media (prefers-color-scheme: dark) { p { color: #333 !important; background: #222 !important } }</style>${text("color: #000; background: #fff")}`, "dark", 1.25],
  ];
  for (const [what, html, scheme, ratio] of cases) {
    await withFixture(html, {}, async (f) => {
      await f.theme(scheme);
      const low = await inPage(f.walk.cdp, [], lowContrast);
      if (ratio === null) assert.deepEqual(low, [], what);
      else {
        assert.equal(low.length, 1, `${what}: ${JSON.stringify(low)}`);
        assert.ok(Math.abs(low[0].ratio - ratio) < 0.03, `${what}: ${low[0].ratio} : 1, not ${ratio} : 1`);
      }
    });
  }
});
