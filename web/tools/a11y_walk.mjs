// Walks the web app as a blind student's screen reader meets it, in
// headless chromium: every screen reached by keys alone, each one read
// through the browser's accessibility tree and held to what a reader needs
// (focus on something named, controls and groups named in words, Tab in
// reading order, no lone signs, the board as one group in words, the maths
// in words, the verdict, the result's other view, the keypad's display and
// the report's status announced in live regions, a modal interstitial that
// keeps the focus and gives it back, contrast in both palettes); a
// keyboard-only run solves 3 : 4 = x : 20 and 4 : x = x : 9 and checks
// 2 : 3 = 4 : 6; and the same way at 200 % and 400 % zoom and in landscape
// holds every text whole and every control in view.
//
// Prints each screen's tree as the reader gets it with the checks under it,
// then "N of M checks hold". Exit status: 0 when every check holds, 1 when
// some fail, 2 when the walk itself broke (a browser died, a page never
// settled).
//
//   node web/tools/a11y_walk.mjs [--findings FILE] [--run NAME]... [--jobs N]
import { writeFileSync } from "node:fs";
import net from "node:net";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { openApp } from "./driver.mjs";
import { Walk, Results, Stuck, LANGUAGE_NAMES } from "./a11y_reader.mjs";
import { CLOSE_AD, REPORT_TEXT } from "./a11y_words.mjs";

// Browser zoom shrinks the window a page lays out in: a 1280 x 1024 desktop
// window at 200 % is 640 x 512 CSS px, at 400 % 320 x 256.
const DESKTOP = [1280, 1024];
const zoomed = (percent) => DESKTOP.map((side) => Math.round((side * 100) / percent));
const PHONE = [390, 844];
const LANDSCAPE = [844, 390];

// Every screen, as a student on a first start who reads and presses
// through a screen reader: Tab to a control, Enter (Space on a radio
// button), the keypad's keys pressed as controls for one slot and typed
// for the rest.
async function tour(w) {
  const first = w.lingua === "English" ? "english" : "italiano";
  await w.checkScreen("language (first start)");
  await w.press(first);
  await w.checkScreen("language chosen");
  w.checkChecked(LANGUAGE_NAMES, w.lingua);
  await w.press("done");
  await w.checkScreen("consent");
  await w.press("allow");
  await w.checkScreen("main menu");
  w.checkSpoken("formula");
  await w.press("solver");
  await w.checkScreen("solver menu");
  await w.press("classic");
  await w.checkScreen("classic board");
  w.checkBoard("classicBoard", ["", "", "", ""]);
  await w.press("place_x");
  await w.checkScreen("placing the x");
  await w.press("x_in_a");
  await w.fill("b", "9", { check: true, typed: false });
  await w.fill("c", "12");
  await w.fill("d", "30");
  await w.checkScreen("classic board, filled");
  w.checkBoard("classicBoard", ["x", "9", "12", "30"]);
  await w.press("calculate");
  await w.checkScreen("result, exact view");
  w.checkAnswerHeard("exact");
  w.checkSpoken("exact", "proportion");
  w.checkChecked(["exact", "decimal"], "exact");
  const exact = await w.press("decimal");
  const decimal = w.tree;
  await w.checkScreen("result, decimal view");
  w.checkSpoken("decimal");
  w.checkAnnounced(w.spoken.decimal, exact, "the answer", decimal);
  w.checkChecked(["exact", "decimal"], "decimal");
  await w.press("steps");
  await w.checkScreen("steps");
  w.checkSpoken("proportion");
  await w.press("back");
  await w.checkScreen("classic board after a solve");
  await w.press("calculate");
  await w.checkScreen("message: x not placed");
  await w.press("back");
  await w.press("place_x");
  await w.press("x_in_b");
  await w.press("calculate");
  await w.checkScreen("message: impossible");
  await w.press("back");
  await w.press("back");
  await w.press("continued");
  await w.checkScreen("continued board");
  w.checkBoard("continuedBoard", ["", "x", "x", ""]);
  await w.checkFixedSlot("b");
  await w.fill("a", "49");
  await w.fill("d", "16");
  await w.checkScreen("continued board, filled");
  w.checkBoard("continuedBoard", ["49", "x", "x", "16"]);
  // The board the interstitial will cover: a touch at its controls' places
  // must not reach them while it shows.
  const board = w.tree;
  await w.press("calculate");
  await w.checkScreen("result, continued");
  await w.press("back");
  await interstitial(w, board, "Enter");
  await w.checkScreen("continued board after the interstitial");
  w.checkFocusReturned();
  await w.press("back");
  await w.press("back");
  await w.press("checker");
  await w.checkScreen("checker");
  w.checkBoard("classicBoard");
  // The continued board's x pair came along: a check clears the board.
  await w.press("check");
  for (const [letter, value] of [
    ["a", "3"],
    ["b", "2"],
    ["c", "21"],
    ["d", "14"],
  ])
    await w.fill(letter, value);
  const unchecked = await w.press("check");
  const checked = w.tree;
  await w.checkScreen("checker, verdict");
  w.checkAnnounced(w.heard.verdict, unchecked, "the verdict", checked);
  await w.press("back");
  await w.press("theory");
  await w.checkScreen("theory");
  await w.press("classic");
  await w.checkScreen("theory: classic proportion");
  await w.press("back");
  await w.press("continued");
  await w.checkScreen("theory: continued proportion");
  await w.press("back");
  await w.press("back");
  await w.press("settings");
  await w.checkScreen("settings");
  await w.press("language_row");
  await w.checkScreen("language (settings)");
  w.checkChecked(LANGUAGE_NAMES, w.lingua);
  await w.press("done");
  await w.press("report_row");
  await w.checkScreen("report");
  const field = w.tree.nodes.find((n) => n.role === "textbox");
  if (!field) throw new Stuck("no text field on the report screen");
  await w.reach((n) => n && n.backendId === field.backendId, "the description", field);
  await w.type(REPORT_TEXT);
  // Nothing listens at the report's address: its send fails, and says so.
  const unsent = await w.press("send");
  const failed = w.tree;
  await w.checkScreen("report, status");
  w.checkAnnounced(w.heard.report, unsent, "the report's status", failed);
  await w.press("cancel");
  await w.press("consent_row");
  await w.checkScreen("consent (settings)");
  await w.press("deny");
  await w.checkScreen("after the consent");
}

// Leaving a result shows the interstitial (its ad loaded while the walk
// waited on the page): read it and close it by `how`, Enter on its close
// control or Escape; when that leaves it showing, the other way closes it
// so that the walk goes on.
async function interstitial(w, behind, how) {
  const showing = () => w.tree.find([CLOSE_AD], { controls: true }) !== null;
  if (!showing()) {
    w.screen = "after a result";
    w.ok("interstitial", false, "leaving the result showed no interstitial");
    return;
  }
  await w.checkInterstitial(behind);
  if (how === "Enter") await w.press(CLOSE_AD);
  else await w.key("Escape");
  if (w.reader) w.ok(`${how} closes it`, !showing(), showing() ? `${how === "Enter" ? "Enter on its close control" : "Escape"} leaves the ad showing` : "the ad is gone");
  if (showing()) await w.key(how === "Enter" ? "Escape" : "Enter");
  if (showing()) await w.key("Space");
  if (showing()) throw new Stuck("the interstitial does not close by Enter, Escape or Space");
}

// By the keyboard alone, as a sighted keyboard user or a reader's user
// with its keys: from the first start to three problems and back to the
// main menu by Tab, Space, Enter, Escape and typed digits, Enter on the
// keypad's display being its →.
async function keyboardRun(w) {
  await w.checkScreen("language (keyboard)");
  await w.reachKey("english");
  await w.key("Space");
  w.checkChecked(LANGUAGE_NAMES, "English");
  await w.reachKey("done");
  await w.key("Enter");
  await w.checkScreen("consent (keyboard)");
  await w.reachKey("allow");
  await w.key("Enter");
  await w.checkScreen("main menu (keyboard)");
  await w.reachKey("solver");
  await w.key("Space");
  await w.reachKey("classic");
  await w.key("Enter");

  // 3 : 4 = x : 20
  await w.checkScreen("classic board (keyboard)");
  await w.reachKey("place_x");
  await w.key("Enter");
  focusKept(w, "Place the x");
  await w.reachKey("x_in_c");
  await w.key("Enter");
  focusKept(w, "Put the x in c");
  await typeSlot(w, "a", "3", "check");
  await typeSlot(w, "b", "4", "tab first");
  await typeSlot(w, "d", "20", "display");
  w.checkBoard("classicBoard", ["3", "4", "x", "20"]);
  const board = w.tree;
  await w.reachKey("calculate");
  await w.key("Enter");
  await w.checkScreen("result: 3 : 4 = x : 20 (keyboard)");
  w.checkAnswerHeard("first");
  w.checkSpoken("first");
  await w.key("Escape");
  await interstitial(w, board, "Escape");
  await w.checkScreen("classic board after the interstitial (keyboard)");
  w.checkFocusReturned();
  await w.key("Escape");

  // 4 : x = x : 9
  await w.reachKey("continued");
  await w.key("Enter");
  w.at("continued board (keyboard)");
  await typeSlot(w, "a", "4", "display");
  await typeSlot(w, "d", "9", "display");
  w.checkBoard("continuedBoard", ["4", "x", "x", "9"]);
  await w.reachKey("calculate");
  await w.key("Enter");
  await w.checkScreen("result: 4 : x = x : 9 (keyboard)");
  w.checkAnswerHeard("continuedResult");
  w.checkSpoken("continuedResult");
  for (let i = 0; i < 3; i++) await w.key("Escape");

  // 2 : 3 = 4 : 6
  await w.checkScreen("main menu again (keyboard)");
  await w.reachKey("checker");
  await w.key("Enter");
  w.at("checker (keyboard)");
  // What the continued board left on the slots goes with a first check.
  await w.reachKey("check");
  await w.key("Enter");
  for (const [letter, value] of [
    ["a", "2"],
    ["b", "3"],
    ["c", "4"],
    ["d", "6"],
  ])
    await typeSlot(w, letter, value, "display");
  w.checkBoard("classicBoard", ["2", "3", "4", "6"]);
  await w.reachKey("check");
  const unchecked = await w.key("Enter");
  const checked = w.tree;
  await w.checkScreen("checker: 2 : 3 = 4 : 6 (keyboard)");
  w.checkAnnounced(w.heard.verdict, unchecked, "the verdict", checked);
  await w.key("Escape");
  w.screen = "the end (keyboard)";
  const home = w.tree.find(w.names.solver, { controls: true });
  w.ok("keyboard only", !!home, home ? "three problems and back on the main menu by Escape" : "Escape did not lead back to the main menu");
}

// A slot filled on the keypad by typed digits; `how` is the way to its →:
// "display" Enter on the display, "tab first" Tab to → before typing and
// Space, "check" the keypad's own checks, then Tab to → and Enter.
async function typeSlot(w, letter, value, how) {
  const board = w.screen;
  await w.pressNode(w.slot(letter), `slot ${letter}`);
  if (how === "check") {
    await w.checkScreen(`keypad for ${letter} (keyboard)`);
    w.checkDisplay(letter);
  } else {
    w.at(`keypad for ${letter} (keyboard)`);
  }
  if (how === "tab first") await w.reachKey("enter");
  const before = w.tree;
  await w.type(value);
  typed(w, letter, value, before);
  if (how === "check") {
    await w.reachKey("enter");
    await w.key("Enter");
  } else if (how === "tab first") {
    await w.key("Space");
  } else {
    await w.key("Enter");
  }
  w.at(board);
}

// The typed value shows on the keypad (its display, not a key).
function typed(w, letter, value, before) {
  const hit = w.tree.nodes.find((n) => !n.isControl && !w.tree.insideControl(n) && (n.name.endsWith(`: ${value}`) || (n.live && n.text().trim() === value)));
  w.ok("typed on the keypad", !!hit, hit ? `${hit.label()} reads ${value}` : `nothing on the keypad reads "${value}" for ${letter}`);
  if (letter === "a") w.checkAnnounced(value, before, "the display");
}

// The control that had the focus went as it was pressed: the focus is
// still on something named.
function focusKept(w, after) {
  const f = w.focused();
  const ok = !!f && f.name.trim() !== "" && f.role !== "generic";
  w.ok("focus kept", ok, ok ? `after "${after}", on ${f.label()}` : `after "${after}", on ${f ? f.label() : "nothing (the document)"}`);
}

// The runs, each a browser of its own.
export const RUNS = {
  English: { lingua: "English", lang: "en-US", size: PHONE, mode: "reader", walk: tour },
  Italiano: { lingua: "Italiano", lang: "it-IT", size: PHONE, mode: "reader", walk: tour },
  "English, keyboard": { lingua: "English", lang: "en-US", size: PHONE, mode: "reader", walk: keyboardRun, contrast: false },
  "English at 200%": { lingua: "English", lang: "en-US", size: zoomed(200), mode: "layout", walk: tour },
  "Italiano at 200%": { lingua: "Italiano", lang: "it-IT", size: zoomed(200), mode: "layout", walk: tour },
  "English at 400%": { lingua: "English", lang: "en-US", size: zoomed(400), mode: "layout", walk: tour },
  "Italiano at 400%": { lingua: "Italiano", lang: "it-IT", size: zoomed(400), mode: "layout", walk: tour },
  "English in landscape": { lingua: "English", lang: "en-US", size: LANDSCAPE, mode: "layout", walk: tour },
  "Italiano in landscape": { lingua: "Italiano", lang: "it-IT", size: LANDSCAPE, mode: "layout", walk: tour },
};

// A report service that hangs up on every connection: a report's send
// fails at once, and no other program can take its port while the run lasts.
async function refusingService() {
  const server = net.createServer((socket) => socket.destroy());
  await new Promise((r) => server.listen(0, "127.0.0.1", r));
  return { url: `http://127.0.0.1:${server.address().port}/report`, close: () => new Promise((r) => server.close(r)) };
}

// One run: its lines and its results, or why it broke.
export async function walkOne(name) {
  const run = RUNS[name];
  const lines = [];
  const results = new Results((l) => lines.push(l));
  let broke = null;
  let app = null;
  const service = await refusingService();
  try {
    app = await openApp({ lang: run.lang, size: run.size, reportEndpoint: service.url });
    const w = await Walk.open({ app, results, run: name, lingua: run.lingua, out: (l) => lines.push(l), mode: run.mode, contrast: run.contrast ?? true });
    try {
      await run.walk(w);
    } catch (e) {
      if (!(e instanceof Stuck)) throw e;
      w.show(`${w.screen} (stuck here)`);
      results.record(name, w.screen, "walk", false, e.message);
    }
    const errors = app.logs.filter((l) => l.startsWith("page error:") || l.startsWith("proporzioni.csp:"));
    if (errors.length) results.record(name, w.screen, "page without errors", false, errors.join("; "));
  } catch (e) {
    broke = e.stack || String(e);
    lines.push(`\n[${name}] the walk broke:\n${broke}`);
  } finally {
    if (app) await app.close();
    await service.close();
  }
  return { name, lines, total: results.total, failures: results.failures, broke };
}

export function summary(total, failures, seconds) {
  return `web screen reader walk: ${total - failures.length} of ${total} checks hold (${seconds.toFixed(0)} s)`;
}

export function findings(failures, line) {
  const out = [line];
  let last = null;
  for (const [run, screen, check, detail] of failures) {
    if (`${run}|${screen}` !== last) {
      out.push("", `[${run}] ${screen}`);
      last = `${run}|${screen}`;
    }
    out.push(`  ${check}: ${detail}`);
  }
  return out.join("\n") + "\n";
}

async function main() {
  const args = process.argv.slice(2);
  const chosen = [];
  let findingsFile = null;
  let jobs = 3;
  for (let i = 0; i < args.length; i++) {
    const value = () => {
      if (i + 1 >= args.length) usage(`${args[i]} needs a value`);
      return args[++i];
    };
    if (args[i] === "--findings") findingsFile = value();
    else if (args[i] === "--run") {
      const name = value();
      if (!RUNS[name]) usage(`no run "${name}": the runs are ${Object.keys(RUNS).join(", ")}`);
      chosen.push(name);
    } else if (args[i] === "--jobs") {
      jobs = Number(value());
      if (!Number.isInteger(jobs) || jobs < 1) usage("--jobs needs a whole number from 1");
    } else usage(`unknown option "${args[i]}"`);
  }
  const names = chosen.length ? chosen : Object.keys(RUNS);
  const started = Date.now();
  // The runs side by side, a few at a time; their lines in the table's order.
  const done = new Map();
  const queue = [...names];
  await Promise.all(
    Array.from({ length: Math.min(jobs, names.length) }, async () => {
      while (queue.length) {
        const name = queue.shift();
        done.set(name, await walkOne(name));
      }
    })
  );
  let total = 0;
  const failures = [];
  let broke = false;
  for (const name of names) {
    const r = done.get(name);
    for (const l of r.lines) console.log(l);
    total += r.total;
    failures.push(...r.failures);
    broke ||= r.broke !== null;
  }
  const line = summary(total, failures, (Date.now() - started) / 1000);
  console.log("\n" + line);
  if (findingsFile) writeFileSync(findingsFile, findings(failures, line));
  if (broke) console.log("the walk broke: see above");
  // Ends once everything printed is out: into a pipe (the web test reads
  // it so) the writes go on after console.log returns, and an exit at once
  // would cut them off, the figure with them.
  const status = broke ? 2 : failures.length ? 1 : 0;
  process.stdout.write("", () => process.exit(status));
}

function usage(message) {
  process.stderr.write(`${message}\nusage: node web/tools/a11y_walk.mjs [--findings FILE] [--run NAME]... [--jobs N]\n`);
  process.exit(2);
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) main();
