// The page draws the core's screen state and decides none of it: the same
// script gives the phone app and the web app the same state on every
// screen; what a screen reader hears after a tap is the core's (a pressed
// key's change said, a typed one's not); the focus goes where the state
// says; a tap that fails is in the dump's errors.
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { ROOT } from "../tools/driver.mjs";
import { withApp, firstStart, taps, skipWeb } from "./helpers.mjs";
import { unlessMissing } from "./missing.mjs";

const QT_APP = path.join(ROOT, "build/default/app/proporzioni");

function tour() {
  return readFileSync(path.join(ROOT, "tests/app/data/tour.txt"), "utf8")
    .split("\n")
    .filter((l) => !l.trim().startsWith("shot"))
    .join("\n");
}

function dumps(file) {
  return readFileSync(file, "utf8").split("\n").filter(Boolean).map((l) => JSON.parse(l));
}

test(
  "the tour gives the phone app and the web app the same screen state on every screen",
  { skip: skipWeb || unlessMissing(existsSync(QT_APP) ? false : "the phone app is not built (cmake --build --preset default)") },
  () => {
    const dir = mkdtempSync(path.join(tmpdir(), "proporzioni-parity-"));
    try {
      const script = path.join(dir, "tour.txt");
      writeFileSync(script, tour());
      const home = path.join(dir, "home");
      // The device speaks Italian in both, as the web runner's browser does.
      const env = { ...process.env, HOME: home, XDG_CONFIG_HOME: path.join(home, "config"), XDG_DATA_HOME: path.join(home, "data"), LC_ALL: "it_IT.UTF-8", LANG: "it_IT.UTF-8", QT_QPA_PLATFORM: "offscreen" };
      const qt = spawnSync(QT_APP, ["--script", script, "--dump", path.join(dir, "qt.jsonl")], { env, encoding: "utf8" });
      assert.equal(qt.status, 0, qt.stderr);
      const web = spawnSync("node", [path.join(ROOT, "web/tools/run_script.mjs"), "--script", script, "--dump", path.join(dir, "web.jsonl")], { encoding: "utf8" });
      assert.equal(web.status, 0, web.stderr);
      const [a, b] = [dumps(path.join(dir, "qt.jsonl")), dumps(path.join(dir, "web.jsonl"))];
      assert.equal(a.length, b.length);
      assert.ok(a.length > 20);
      a.forEach((line, i) => {
        assert.deepEqual(b[i].state, line.state, `dump ${i + 1}, ${line.screen}`);
        assert.deepEqual(line.errors, [], `the phone app's dump ${i + 1}`);
        assert.deepEqual(b[i].errors, [], `the web app's dump ${i + 1}`);
      });
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  }
);

// The text of the page's one live region, and whether it was written anew.
const said = (app) => app.page.evaluate(() => document.getElementById("said").textContent);

test("a screen reader hears what the core announces: the display after a pressed or a typed key", { skip: skipWeb }, () =>
  withApp({ lang: "en-US" }, async (app) => {
    await firstStart(app, "english");
    await taps(app, "verificatore", "slot_b", "tasto_9");
    assert.equal(await said(app), "b: 9");
    await app.key("8");
    await app.settle();
    // The keypad is buttons, no text field: no reader echoes a typed key.
    assert.equal(await said(app), "b: 98");
    assert.equal((await app.dump()).parts.Valore_schermo.text, "98");
    // As in the phone app: Backspace erases the last character, Delete
    // clears, Escape leaves the keypad as its ← does.
    await app.key("Backspace");
    await app.settle();
    assert.equal((await app.dump()).parts.Valore_schermo.text, "9");
    await app.key("Delete");
    await app.settle();
    assert.equal((await app.dump()).parts.Valore_schermo.text, "");
    await app.key("Escape");
    await app.settle();
    assert.equal(await app.screen(), "Verificatore_proporzioni");
    for (const [slot, key] of [["slot_a", "tasto_3"], ["slot_b", "tasto_2"], ["slot_c", "tasto_4"], ["slot_d", "tasto_6"]]) await taps(app, slot, key, "tasto_invio");
    await taps(app, "verifica");
    assert.equal(await said(app), "3 is to 2 as 4 is to 6. The proportion is wrong");
    const verdict = await app.page.locator(".verdict").getAttribute("aria-label");
    assert.equal(verdict, "3 is to 2 as 4 is to 6. The proportion is wrong");
  }));

test("the result opens with the focus on the answer, and says the answer as its view changes", { skip: skipWeb }, () =>
  withApp({ lang: "en-US" }, async (app) => {
    await firstStart(app, "english");
    await taps(app, "risolutore", "classica", "posiziona_x", "x_a");
    for (const [slot, keys] of [["slot_b", ["tasto_9"]], ["slot_c", ["tasto_1", "tasto_2"]], ["slot_d", ["tasto_3", "tasto_0"]]]) await taps(app, slot, ...keys, "tasto_invio");
    await taps(app, "calcola");
    const focused = await app.page.evaluate(() => document.activeElement.getAttribute("aria-label"));
    assert.equal(focused, "x equals 18 over 5");
    assert.equal(await said(app), "", "a screen just opened says nothing: its focus is read");
    await taps(app, "risultati_decimali");
    assert.equal(await said(app), "x equals 3.6");
    assert.equal(await app.page.getAttribute("[data-control=risultati_decimali]", "aria-pressed"), "true");
    assert.equal(await app.page.getAttribute("[data-control=risultati_interi]", "aria-pressed"), "false");
  }));

test("a tap on a control the screen does not show is an error in the developer log and the dump", { skip: skipWeb }, () =>
  withApp({}, async (app) => {
    await firstStart(app);
    await taps(app, "risolutore", "classica");
    assert.deepEqual((await app.dump()).errors, []);
    // The x buttons are hidden until "Posiziona la x": a click that reaches one anyway.
    await app.page.evaluate(() => document.querySelector("[data-control=x_b]").click());
    await app.settle();
    const d = await app.dump();
    assert.equal(d.errors.length, 1);
    assert.match(d.errors[0], /control x_b is not shown/);
    assert.ok(app.logs.some((l) => /^proporzioni\.dev: .*x_b is not shown/.test(l)), app.logs.join("\n"));
    assert.deepEqual((await app.dump()).errors, [], "each error is in one dump line");
  }));
