// The student's work in the web app: the history kept in the browser's
// storage (its kinds, order, reopening, a reload, a damaged record), sharing
// an answer (the share sheet in four languages, the clipboard where there is
// none), the checker's products and the other root, the erase key, and the
// boards a link, a shortcut or a shared text open.
import { test } from "node:test";
import assert from "node:assert/strict";
import { existsSync, readFileSync } from "node:fs";
import path from "node:path";
import { inflateSync } from "node:zlib";
import { SITE } from "../tools/driver.mjs";
import { withApp, firstStart, enter, taps, skipWeb, tidy } from "./helpers.mjs";

const KEY = "proporzioni.history";

async function solveClassic(app) {
  await taps(app, "risolutore", "classica", "posiziona_x", "x_a");
  await enter(app, "slot_b", "9");
  await enter(app, "slot_c", "12");
  await enter(app, "slot_d", "30");
  await taps(app, "calcola");
}

async function check(app, [a, b, c, d]) {
  await taps(app, "verificatore");
  await enter(app, "slot_a", a);
  await enter(app, "slot_b", b);
  await enter(app, "slot_c", c);
  await enter(app, "slot_d", d);
  await taps(app, "verifica");
}

// Back to the main menu from wherever a step left the student, through the
// interstitial if it shows.
async function home(app) {
  for (let i = 0; i < 6 && (await app.screen()) !== "Menu_Principale"; i++) {
    const d = await app.dump();
    await taps(app, d.chrome.interstitial ? "chiudi_annuncio" : "indietro");
  }
  assert.equal(await app.screen(), "Menu_Principale");
}

const slots = (d) => ["Valore_Esterno_sx", "Valore_Interno_sx", "Valore_Interno_dx", "Valore_Esterno_dx"].map((p) => tidy(d.parts[p].text));
const hostLines = (app) => app.logs.filter((l) => l.startsWith("proporzioni.host:"));

test("the history keeps every kind newest first, reopens a board and outlives a reload", { skip: skipWeb }, () =>
  withApp({ lang: "en-US" }, async (app) => {
    await firstStart(app, "english");
    await taps(app, "cronologia");
    let d = await app.dump();
    assert.deepEqual(d.history, []);
    assert.equal(d.parts.vuota_testo.visible, true, "an empty history says so");
    assert.equal(d.controls.svuota_cronologia.visible, false, "nothing to clear");
    await taps(app, "indietro");
    assert.equal(await app.screen(), "Menu_Principale", "back to where it was opened");

    await solveClassic(app);
    await home(app);
    await taps(app, "risolutore", "continua");
    await enter(app, "slot_a", "4");
    await enter(app, "slot_d", "9");
    await taps(app, "calcola");
    await home(app);
    await check(app, ["2", "3", "4", "6"]);
    await taps(app, "indietro");
    await app.reload();
    // From the solver's menu, and back there.
    await taps(app, "risolutore", "cronologia");
    d = await app.dump();
    assert.deepEqual(
      d.history.map((e) => [e.kind, e.values, e.outcome, e.x, e.verdict]),
      [
        ["check", ["2", "3", "4", "6"], "Verificatore_proporzioni", null, "correct"],
        ["continued", ["4", "x", "x", "9"], "Risultato", { exact: "6", decimal: 6 }, null],
        ["classic", ["x", "9", "12", "30"], "Risultato", { exact: "18/5", decimal: 3.6 }, null],
      ]
    );
    assert.deepEqual(
      d.state.rows.map((r) => [r.control, r.kind]),
      [
        ["voce_1", "check"],
        ["voce_2", "continued"],
        ["voce_3", "classic"],
      ]
    );
    // Each row drawn, as maths, and named in words by both its lines.
    for (const n of [1, 2, 3]) {
      assert.equal(d.controls[`voce_${n}`].visible, true);
      assert.ok(d.controls[`voce_${n}`].name.includes(","), d.controls[`voce_${n}`].name);
    }
    assert.equal(d.controls.voce_4.visible, false);
    assert.equal(d.controls.voce_3.name, "x is to 9 as 12 is to 30, x equals 18 over 5");
    const maths = await app.page.locator("[data-control=voce_3] math").count();
    assert.equal(maths, 2);

    await taps(app, "voce_3");
    d = await app.dump();
    assert.equal(d.screen, "Risolutore_proporzioni_classiche");
    assert.deepEqual(slots(d), ["x", "9", "12", "30"]);
    // One value changed, solved again: a new entry on top.
    await enter(app, "slot_d", "3");
    await taps(app, "calcola");
    await home(app);
    await taps(app, "cronologia");
    d = await app.dump();
    assert.deepEqual(d.history[0].values, ["x", "9", "12", "3"]);
    assert.equal(d.history.length, 4);

    // Cleared only once confirmed; kept as cleared after a reload.
    await taps(app, "svuota_cronologia", "annulla_svuota");
    assert.equal((await app.dump()).history.length, 4);
    await taps(app, "svuota_cronologia", "conferma_svuota");
    d = await app.dump();
    assert.deepEqual(d.history, []);
    assert.equal(d.parts.vuota_testo.visible, true);
    // The reload keeps the place: the history screen again, still empty.
    await app.reload();
    d = await app.dump();
    assert.equal(d.screen, "Cronologia");
    assert.deepEqual(d.history, []);
    assert.deepEqual(hostLines(app), []);
  })
);

test("a damaged or foreign record is set aside with its bytes, said once, and the history starts empty", { skip: skipWeb }, async (t) => {
  const cases = [
    ["not JSON", "{\"version\": 1, \"entries\": ["],
    ["another version", JSON.stringify({ version: 99, entries: [] })],
    ["too large", JSON.stringify({ version: 1, entries: [], pad: "x".repeat(1100000) })],
  ];
  for (const [what, bytes] of cases) {
    await t.test(what, () =>
      withApp({ lang: "en-US" }, async (app) => {
        await firstStart(app, "english");
        // Damaged before the page's next load reads it (once: not again on
        // a reload after).
        await app.page.addInitScript(
          ([k, v]) => {
            if (sessionStorage.getItem("damaged")) return;
            sessionStorage.setItem("damaged", "1");
            localStorage.setItem(k, v);
          },
          [KEY, bytes]
        );
        await app.reload();
        await taps(app, "cronologia");
        assert.deepEqual((await app.dump()).history, []);
        const kept = await app.page.evaluate((k) => Object.keys(localStorage).filter((n) => n.startsWith(k + ".damaged-")).map((n) => [n, localStorage.getItem(n)]), KEY);
        assert.equal(kept.length, 1);
        assert.equal(kept[0][1], bytes, "the bytes are kept as they were");
        await taps(app, "indietro");
        await solveClassic(app);
        await home(app);
        await taps(app, "cronologia");
        assert.equal((await app.dump()).history.length, 1, "a new history is kept in its place");
        const lines = hostLines(app);
        assert.equal(lines.length, 1, lines.join("\n"));
        assert.match(lines[0], new RegExp(`kept as ${kept[0][0].replace(/[.]/g, "\\.")} and the history starts empty`));
      })
    );
  }
});

test("persistent storage is asked once, when the history first holds something", { skip: skipWeb }, () =>
  withApp({ lang: "en-US" }, async (app) => {
    await app.page.addInitScript(() => {
      window.__persistAsked = 0;
      if (navigator.storage) navigator.storage.persist = () => (window.__persistAsked++, Promise.resolve(true));
    });
    await firstStart(app, "english");
    await app.reload();
    await taps(app, "cronologia", "indietro");
    assert.equal(await app.page.evaluate(() => window.__persistAsked), 0);
    await solveClassic(app);
    await home(app);
    await check(app, ["2", "3", "4", "6"]);
    assert.equal(await app.page.evaluate(() => window.__persistAsked), 1);
  })
);

const SENTENCES = [
  ["it-IT", "italiano", "La proporzione è corretta", "Copiato"],
  ["en-US", "english", "The proportion is correct", "Copied"],
  ["es-ES", "espanol", "La proporción es correcta", "Copiado"],
  ["fr-FR", "francais", "La proportion est correcte", "Copié"],
];

test("a check is shared through the share sheet in the shown language, confirmed and announced", { skip: skipWeb }, async (t) => {
  for (const [lang, language, sentence, copied] of SENTENCES) {
    await t.test(language, () =>
      withApp({ lang }, async (app) => {
        await app.page.addInitScript(() => {
          window.__shared = [];
          navigator.share = (data) => (window.__shared.push(data), Promise.resolve());
          navigator.canShare = () => true;
        });
        await firstStart(app, language);
        await app.reload();
        await taps(app, "verificatore");
        assert.equal((await app.dump()).controls.condividi.visible, false, "nothing to share before a check");
        await taps(app, "indietro");
        await check(app, ["2", "3", "4", "6"]);
        await taps(app, "condividi");
        const d = await app.dump();
        const shared = await app.page.evaluate(() => window.__shared);
        assert.equal(shared.length, 1);
        assert.deepEqual(Object.keys(shared[0]), ["text"]);
        assert.equal(shared[0].text, d.shared);
        assert.ok(d.shared.startsWith(`2 : 3 = 4 : 6\n${sentence}`), d.shared);
        assert.match(d.shared, /2 · 6 = 12\s+3 · 4 = 12/);
        assert.equal(d.parts.Conferma_condivisione.text, copied);
        assert.equal(d.parts.Conferma_condivisione.visible, true);
        assert.equal(await app.page.evaluate(() => document.getElementById("said").textContent), copied);
      })
    );
  }
});

test("without a share sheet the answer goes to the clipboard as text and MathML", { skip: skipWeb }, () =>
  withApp({ lang: "en-US" }, async (app) => {
    await app.context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: app.origin });
    // What the page puts on the clipboard, read as it is written: the
    // clipboard itself is the machine's, which other browsers write too.
    await app.page.addInitScript(() => {
      delete Navigator.prototype.share;
      delete Navigator.prototype.canShare;
      window.__copied = [];
      const write = navigator.clipboard.write.bind(navigator.clipboard);
      navigator.clipboard.write = async (items) => {
        for (const item of items) {
          const types = {};
          for (const type of item.types) types[type] = await (await item.getType(type)).text();
          window.__copied.push(types);
        }
        return write(items);
      };
    });
    await firstStart(app, "english");
    await app.reload();
    await solveClassic(app);
    await taps(app, "condividi");
    const d = await app.dump();
    assert.equal(d.shared, "x : 9 = 12 : 30 → x = 18/5 = 3.6");
    const copied = async () => {
      await app.page.waitForFunction((n) => window.__copied.length >= n, 1);
      return app.page.evaluate(() => window.__copied.at(-1));
    };
    let clip = await copied();
    assert.deepEqual(Object.keys(clip).sort(), ["text/html", "text/plain"]);
    assert.equal(clip["text/plain"], d.shared);
    assert.match(clip["text/html"], /^<math[\s>]/);
    assert.equal(d.parts.Conferma_condivisione.text, "Copied");
    // Shared again from the steps: the steps' formulas.
    await taps(app, "passaggi", "condividi");
    const steps = (await app.dump()).shared;
    assert.notEqual(steps, d.shared);
    await app.page.waitForFunction(() => window.__copied.length >= 2);
    clip = await app.page.evaluate(() => window.__copied.at(-1));
    assert.equal(clip["text/plain"], steps);
    assert.deepEqual(hostLines(app), [], "the browser took the copy");
  })
);

test("the checker shows its cross products and a continued answer its other root", { skip: skipWeb }, () =>
  withApp({ lang: "en-US" }, async (app) => {
    await firstStart(app, "english");
    await taps(app, "verificatore");
    assert.equal((await app.dump()).parts.Prodotti.visible, false, "nothing checked yet");
    await taps(app, "indietro");
    await check(app, ["3", "4", "15", "21"]);
    let d = await app.dump();
    assert.equal(d.parts.Prodotti.visible, true);
    assert.equal(d.parts.Prodotti.clipped, false);
    assert.match(tidy(d.parts.Prodotti.text), /3 · 21 = 63 ≠ 4 · 15 = 60/);
    assert.equal(await app.page.locator("[data-part=Prodotti] math").count(), 1);
    await home(app);
    await solveClassic(app);
    d = await app.dump();
    assert.equal(d.parts.Altra_radice.visible, false, "a classic answer has no other root");
    await home(app);
    await taps(app, "risolutore", "continua");
    await enter(app, "slot_a", "4");
    await enter(app, "slot_d", "9");
    await taps(app, "calcola");
    d = await app.dump();
    assert.equal(d.parts.Altra_radice.visible, true);
    assert.equal(tidy(d.parts.Altra_radice.text), "also x = −6 satisfies it");
  })
);

test("the erase key takes back the last character, and what is typed next follows the keypad's rules", { skip: skipWeb }, async (t) => {
  // Keys typed, then the display: "<" is one tap of ⌫.
  const cases = [
    ["3/125<", "3/12"],
    ["3/<<", ""],
    ["2.5<<.7", "2.7"],
    ["<<5", "5"],
    ["√8<9", "√9"],
  ];
  const KEYS = { ".": "tasto_punto", "/": "tasto_frazione", "√": "tasto_radice", "<": "tasto_cancella_ultimo" };
  await withApp({ lang: "en-US" }, async (app) => {
    await firstStart(app, "english");
    await taps(app, "verificatore");
    for (const [keys, shown] of cases) {
      await t.test(keys, async () => {
        await taps(app, "slot_a", "cancella");
        for (const c of keys) await app.tap(KEYS[c] || "tasto_" + c);
        await app.settle();
        assert.equal((await app.dump()).parts.Valore_schermo.text, shown);
        await taps(app, "indietro");
      });
    }
  });
});

test("a link, a shortcut or a shared text opens its board filled once the first start is done", { skip: skipWeb }, async (t) => {
  const cases = [
    ["p=3:4=x:20", "Risolutore_proporzioni_classiche", ["3", "4", "x", "20"]],
    ["c=4:x:x:9", "Risolutore_proporzioni_continue", ["4", "x", "x", "9"]],
    ["v=2:3=4:6", "Verificatore_proporzioni", ["2", "3", "4", "6"]],
    ["text=" + encodeURIComponent("3 : 4 = x : 10"), "Risolutore_proporzioni_classiche", ["3", "4", "x", "10"]],
    ["text=" + encodeURIComponent("x : 9 = 12 : 30 → x = 18/5 = 3.6"), "Risolutore_proporzioni_classiche", ["x", "9", "12", "30"]],
    ["open=check", "Verificatore_proporzioni", ["a", "b", "c", "d"]],
    ["open=classic", "Risolutore_proporzioni_classiche", ["a", "b", "c", "d"]],
  ];
  for (const [query, screen, values] of cases) {
    await t.test(query, () =>
      withApp({ lang: "en-US", query }, async (app) => {
        await firstStart(app, "english");
        const d = await app.dump();
        assert.equal(d.screen, screen);
        assert.deepEqual(slots(d), values);
        assert.deepEqual(d.errors, []);
        assert.deepEqual(hostLines(app), []);
        // Opened once: a reload does not open it again.
        assert.equal(await app.page.evaluate(() => location.search), "");
      })
    );
  }
});

test("a bad link opens the main menu and says why once in the host log", { skip: skipWeb }, async (t) => {
  const cases = [
    ["p=3:4=5", /is not a proportion/],
    ["p=4:x:x:9", /is a continued proportion, not a classic one/],
    ["v=3:4=x:20", /is a classic proportion, not a check one/],
    ["c=" + encodeURIComponent("1:2=3:<script>\n"), /is not a proportion/],
    ["open=nothing", /is not a board/],
  ];
  for (const [query, why] of cases) {
    await t.test(query, () =>
      withApp({ lang: "en-US", query }, async (app) => {
        await firstStart(app, "english");
        assert.equal(await app.screen(), "Menu_Principale");
        const lines = hostLines(app);
        assert.equal(lines.length, 1, lines.join("\n"));
        assert.match(lines[0], why);
        assert.ok(!lines[0].includes("\n"), "the link's text on one line");
      })
    );
  }
});

// The pixels of an 8-bit RGB or RGBA PNG without interlacing, as [r, g, b, a].
function pixels(file) {
  const bytes = readFileSync(file);
  let width = 0;
  let height = 0;
  let channels = 0;
  const data = [];
  for (let at = 8; at < bytes.length; ) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString("latin1", at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      assert.equal(body[8], 8, `${file}: 8 bits a channel`);
      assert.equal(body[12], 0, `${file}: not interlaced`);
      channels = { 2: 3, 6: 4 }[body[9]];
      assert.ok(channels, `${file}: RGB or RGBA`);
    } else if (type === "IDAT") data.push(body);
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const out = Buffer.alloc(height * stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; x++) {
      const v = raw[y * (stride + 1) + 1 + x];
      const a = x >= channels ? out[y * stride + x - channels] : 0;
      const b = y > 0 ? out[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? out[(y - 1) * stride + x - channels] : 0;
      const p = a + b - c;
      const paeth = Math.abs(p - a) <= Math.abs(p - b) && Math.abs(p - a) <= Math.abs(p - c) ? a : Math.abs(p - b) <= Math.abs(p - c) ? b : c;
      out[y * stride + x] = (v + [0, a, b, Math.floor((a + b) / 2), paeth][filter]) & 255;
    }
  }
  const at = (x, y) => {
    const i = y * stride + x * channels;
    return [out[i], out[i + 1], out[i + 2], channels === 4 ? out[i + 3] : 255];
  };
  return { width, height, at };
}

test("the installed app: its shortcuts open the solver and the checker, it takes shared text, its maskable icon keeps to the safe zone", { skip: skipWeb }, () => {
  const manifest = JSON.parse(readFileSync(path.join(SITE, "manifest.webmanifest"), "utf8"));
  assert.deepEqual(
    manifest.shortcuts.map((s) => s.url),
    ["./?open=classic", "./?open=check"]
  );
  for (const s of manifest.shortcuts) assert.ok(s.name && s.icons.every((i) => existsSync(path.join(SITE, i.src))), s.name);
  assert.deepEqual(manifest.share_target, { action: "./", method: "GET", enctype: "application/x-www-form-urlencoded", params: { text: "text" } });
  for (const icon of manifest.icons) {
    const { width, height } = pixels(path.join(SITE, icon.src));
    assert.equal(`${width}x${height}`, icon.sizes, icon.src);
  }
  const maskable = manifest.icons.filter((i) => i.purpose.split(" ").includes("maskable"));
  assert.ok(maskable.length > 0);
  for (const icon of maskable) {
    // Opaque to its edges, and nothing but its background outside the
    // circle every launcher's mask keeps (four fifths of its width).
    const { width, height, at } = pixels(path.join(SITE, icon.src));
    const background = at(0, 0);
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        const p = at(x, y);
        assert.equal(p[3], 255, `${icon.src} is transparent at ${x}, ${y}`);
        const r = Math.hypot(x + 0.5 - width / 2, y + 0.5 - height / 2);
        if (r > 0.4 * width) assert.deepEqual(p, background, `${icon.src} draws outside the safe zone at ${x}, ${y}`);
      }
    }
  }
});
