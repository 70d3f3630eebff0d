// A start past the first shows the main menu as the page last drew it
// before the core is up: the same pixels as the app's own menu once it is,
// a tap on it meanwhile run once the app is up, and no kept menu wherever
// the page would not open on that very menu (a first start, a reload's
// place, a link, another window size, another build).
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { withApp, firstStart, taps, tidy, skipWeb } from "./helpers.mjs";

const KEY = "proporzioni-shell";

// Waits until the page has kept the menu it shows, in the language `lang`.
async function kept(app, lang) {
  await app.page.waitForFunction(
    ([key, lang]) => {
      const r = JSON.parse(localStorage.getItem(key) ?? "null");
      return r !== null && r.lang === lang;
    },
    [KEY, lang],
    { polling: 50 }
  );
}

// Opens the app again in a new tab of the same profile, its core held back
// (the module is not instantiated) until `release()`. `__keptAtStart` says
// whether a kept menu was on the page as its parsing ended.
async function openHeld(app, { search = "", size = null } = {}) {
  const page = await app.context.newPage();
  if (size) await page.setViewportSize({ width: size[0], height: size[1] });
  await page.addInitScript(() => {
    const instantiate = WebAssembly.instantiate;
    let release;
    const held = new Promise((r) => (release = r));
    window.__releaseCore = release;
    WebAssembly.instantiate = (...args) => held.then(() => instantiate.apply(WebAssembly, args));
    document.addEventListener("DOMContentLoaded", () => (window.__keptAtStart = document.querySelector("#screen > .kept") !== null));
  });
  await page.goto(`${app.origin}/${search}`);
  await page.waitForFunction(() => window.__keptAtStart !== undefined);
  return {
    page,
    keptShown: () => page.evaluate(() => window.__keptAtStart),
    // The kept menu's first frame is out.
    drawn: () => page.waitForFunction(() => performance.getEntriesByName("proporzioni-first-frame").length > 0, null, { polling: 20 }),
    release: async () => {
      await page.evaluate(() => window.__releaseCore());
      await page.waitForFunction(() => window.__proporzioni && window.__proporzioni.ready === true);
      await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0))));
    },
    started: () => page.evaluate(() => !!window.__proporzioni && window.__proporzioni.screen() !== ""),
  };
}

// The page above the banner's strip, which the kept menu keeps free and
// the app fills with its ad once that has loaded.
async function aboveStrip(page) {
  const strip = await page.evaluate(() => {
    const shown = [...document.querySelectorAll("#banner, #banner-space")].find((e) => !e.hidden);
    return shown ? shown.getBoundingClientRect().top : innerHeight;
  });
  const width = await page.evaluate(() => innerWidth);
  return { strip, png: await page.screenshot({ type: "png", scale: "css", clip: { x: 0, y: 0, width, height: strip } }) };
}

for (const [theme, size] of [
  ["light", [390, 844]],
  ["dark", [390, 844]],
  ["light", [834, 1194]],
  ["dark", [834, 1194]],
]) {
  test(`the kept menu is on the page before the core starts, pixel for pixel the app's own (${theme}, ${size.join("x")})`, { skip: skipWeb }, () =>
    withApp({ theme, size }, async (app) => {
      await firstStart(app);
      await kept(app, "it");
      const next = await openHeld(app);
      await next.drawn();
      assert.equal(await next.keptShown(), true);
      assert.equal(await next.started(), false, "the core is held back");
      assert.equal(await next.page.getAttribute("#screen > .kept", "aria-busy"), "true");
      assert.equal(await next.page.getAttribute("html", "lang"), "it");
      const before = await aboveStrip(next.page);
      await next.release();
      assert.equal(await next.page.locator("#screen > .kept").count(), 0, "the kept menu gave way to the app's view");
      assert.equal(await next.page.evaluate(() => document.activeElement.dataset.part), "titolo");
      const after = await aboveStrip(next.page);
      assert.equal(after.strip, before.strip, "the banner's strip is where it was kept free");
      assert.ok(before.png.equals(after.png), "the kept menu and the app's menu differ");
    }));
}

test("a tap on the kept menu before the core is up runs once it is: the last one", { skip: skipWeb }, () =>
  withApp({}, async (app) => {
    await firstStart(app);
    await kept(app, "it");
    for (const [tapped, opens] of [
      [["verificatore"], "Verificatore_proporzioni"],
      [["teoria", "risolutore"], "Menu_risolutore"],
    ]) {
      const next = await openHeld(app);
      await next.drawn();
      for (const control of tapped) {
        const box = await next.page.locator(`#screen > .kept [data-control=${control}]`).boundingBox();
        await next.page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
      }
      await next.page.waitForFunction((n) => self.proporzioniShell.taps.length === n, tapped.length);
      assert.equal(await next.started(), false);
      await next.release();
      assert.equal(await next.page.evaluate(() => window.__proporzioni.screen()), opens, tapped.join(", "));
      await next.page.close();
    }
    assert.deepEqual(app.logs.filter((l) => l.startsWith("page error")), []);
  }));

test("no kept menu where the page does not open on it plainly: it starts as without one", { skip: skipWeb }, async () => {
  const profile = mkdtempSync(path.join(tmpdir(), "proporzioni-kept-"));
  try {
    await withApp({ profile }, async (app) => {
      // A first start: nothing kept yet, the first start's screens come first.
      const first = await openHeld(app);
      assert.equal(await first.keptShown(), false);
      await first.release();
      assert.notEqual(await first.page.evaluate(() => window.__proporzioni.screen()), "Menu_Principale");
      await first.page.close();

      await firstStart(app);
      await kept(app, "it");
      const record = await app.page.evaluate((k) => localStorage.getItem(k), KEY);
      const cases = [
        { name: "a link to a board", search: "?open=classic" },
        { name: "the developer's page", search: "?developer" },
        { name: "another window size", size: [400, 844] },
        { name: "another build", record: (r) => ({ ...r, build: r.build + " other" }) },
        { name: "a record that is no JSON", raw: "{" },
        { name: "markup that is not the menu", record: (r) => ({ ...r, markup: r.markup.replace('data-screen="Menu_Principale"', 'data-screen="Teoria"') }) },
        { name: "markup with a script", record: (r) => ({ ...r, markup: r.markup.replace("</h1>", "</h1><script>window.ran = 1</script>") }) },
      ];
      for (const c of cases) {
        const stored = c.raw ?? (c.record ? JSON.stringify(c.record(JSON.parse(record))) : record);
        await app.page.evaluate(([k, v]) => localStorage.setItem(k, v), [KEY, stored]);
        const page = await app.context.newPage();
        if (c.size) await page.setViewportSize({ width: c.size[0], height: c.size[1] });
        await page.addInitScript(() => document.addEventListener("DOMContentLoaded", () => (window.__keptAtStart = document.querySelector("#screen > .kept") !== null)));
        await page.goto(`${app.origin}/${c.search ?? ""}`);
        await page.waitForFunction(() => window.__proporzioni && window.__proporzioni.ready === true);
        assert.equal(await page.evaluate(() => window.__keptAtStart), false, c.name);
        // Started as without a kept menu: the screen the address or the
        // place names, the window's own sizing.
        const screen = await page.evaluate(() => window.__proporzioni.screen());
        assert.equal(screen, c.search === "?open=classic" ? "Risolutore_proporzioni_classiche" : "Menu_Principale", c.name);
        assert.equal(await page.evaluate(() => window.ran), undefined, c.name);
        await page.close();
      }
      // A reload comes back to the place it kept, the menu's record there or not.
      await app.page.evaluate(([k, v]) => localStorage.setItem(k, v), [KEY, record]);
      await taps(app, "risolutore");
      await app.page.addInitScript(() => document.addEventListener("DOMContentLoaded", () => (window.__keptAtStart = document.querySelector("#screen > .kept") !== null)));
      await app.reload();
      assert.equal(await app.page.evaluate(() => window.__keptAtStart), false, "a reload");
      assert.equal(await app.screen(), "Menu_risolutore");
      assert.deepEqual(app.logs.filter((l) => l.startsWith("page error") || l.startsWith("proporzioni.host")), []);
    });
  } finally {
    rmSync(profile, { recursive: true, force: true });
  }
});

test("after the language is changed in the settings, the next start shows the menu in it", { skip: skipWeb }, () =>
  withApp({}, async (app) => {
    await firstStart(app);
    await kept(app, "it");
    await taps(app, "impostazioni", "lingua", "english", "fatto");
    // Back to the menu, which is kept in English.
    while ((await app.screen()) !== "Menu_Principale") await taps(app, "indietro");
    const menu = await app.dump();
    await kept(app, "en");
    const next = await openHeld(app);
    await next.drawn();
    assert.equal(await next.page.getAttribute("html", "lang"), "en");
    assert.equal(tidy(await next.page.locator("#screen > .kept [data-part=titolo]").textContent()), tidy(menu.parts.titolo.text));
    assert.equal(await next.page.getAttribute("#screen > .kept [data-control=verificatore]", "aria-label"), menu.controls.verificatore.name);
    await next.release();
    assert.equal((await next.page.evaluate(() => window.__proporzioni.dump())).parts.titolo.text, menu.parts.titolo.text);
  }));
