// The web app's budgets, measured in one run on this machine and printed:
// the download size, the start to the menu's first frame shown beside a
// blank page from the same origin (4x CPU throttling, and unthrottled), a
// screen-changing tap
// to the new screen's first frame (throttled), and the page's memory after
// a 2,000-tap random walk against its figure after 500.
//
//   node web/tools/budgets.mjs [--runs N] [--taps N] [--only size|start|taps|memory] [--site DIR]
//
// --site measures another build of the site (to set two side by side).
import { mkdtempSync, rmSync, cpSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { openApp, SITE } from "./driver.mjs";
import { sentSizes } from "./site_files.mjs";

const args = process.argv.slice(2);
const opt = (name, fallback) => (args.includes(name) ? Number(args[args.indexOf(name) + 1]) : fallback);
const RUNS = opt("--runs", 7);
const TAPS = opt("--taps", 2000);
const ONLY = args.includes("--only") ? args[args.indexOf("--only") + 1] : null;
const FROM = args.includes("--site") ? path.resolve(args[args.indexOf("--site") + 1]) : SITE;
const measuring = (what) => ONLY === null || ONLY === what;
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const kb = (n) => (n / 1024).toFixed(1) + " KB";

async function throttle(app, rate) {
  const cdp = await app.context.newCDPSession(app.page);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate });
  return cdp;
}

// Milliseconds from navigation start to the first frame shown: for the
// app, the first frame that shows the menu (the kept drawing of it, or the
// app's own view where none was kept), and the app's own first frame, from
// which its controls act (a message posted from the animation frame after
// each arrives once that frame is out); for the blank page, the same way
// from its first frame. Page and blank page take turns, each run a pair,
// so that the machine's noise falls on both alike; the ratios are taken
// pair by pair. "#bare" keeps the runner's probe off the page.
async function startPairs(app, rate) {
  const load = async (url, marks) => {
    const page = await app.context.newPage();
    const cdp = await app.context.newCDPSession(page);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate });
    if (marks[0] === "first") await page.addInitScript(BLANK_MARK);
    await page.goto(url);
    // Nothing is asked of the page while it starts: the runner's own script
    // would run in its frames and delay them.
    await new Promise((r) => setTimeout(r, 1500));
    const marked = (ms) => ms.every((m) => performance.getEntriesByName(m).length > 0);
    await page.waitForFunction(marked, marks.slice(0, 1), { polling: 20 });
    // A build from before the kept menu marks no "ready": its first frame was the app's own.
    await page.waitForFunction(marked, marks, { polling: 20, timeout: 5000 }).catch(() => {});
    const t = await page.evaluate((ms) => ms.map((m) => performance.getEntriesByName(m)[0]?.startTime ?? performance.getEntriesByName(ms[0])[0].startTime), marks);
    await page.close();
    return t;
  };
  const blankPage = async () => (await load(`${app.origin}/${BLANK}#bare`, ["first"]))[0];
  const pairs = [];
  for (let i = 0; i < RUNS; i++) {
    const first = i % 2 === 0;
    const blank1 = first ? null : await blankPage();
    const [shown, ready] = await load(`${app.url}#bare`, ["proporzioni-first-frame", "proporzioni-ready"]);
    const blank = first ? await blankPage() : blank1;
    pairs.push({ shown, ready, blank, shownRatio: shown / blank, readyRatio: ready / blank });
  }
  return pairs;
}

// A page that draws nothing, from the app's own origin (its server, its
// headers, its service worker): the floor of the browser itself. The site's
// policy refuses inline script, and a script file would add a fetch the
// floor does not need: its first frame is marked by a script the browser
// runs as the document starts, as an inline one in its head would be.
const BLANK = "budget-blank.html";
const BLANK_PAGE = `<!doctype html><meta charset="utf-8"><title>blank</title>`;
const BLANK_MARK = () =>
  requestAnimationFrame(() => {
    const c = new MessageChannel();
    c.port1.onmessage = () => performance.mark("first");
    c.port2.postMessage(0);
  });

// Each tap's time from its click reaching the page, and from the touch's
// own time stamp, to the first frame after it. The wait polls on a timer:
// polling on animation frames would add the poll to the frame it measures.
async function tapToFrame(app) {
  await throttle(app, 4);
  const route = ["risolutore", "classica", "indietro", "indietro", "verificatore", "indietro", "teoria", "classica", "indietro", "indietro"];
  const times = { page: [], input: [] };
  for (let round = 0; round < 5; round++) {
    for (const c of route) {
      await app.tap(c);
      await app.page.waitForFunction(() => window.__proporzioni.tapMs !== null, null, { polling: 20 });
      const t = await app.page.evaluate(() => [window.__proporzioni.tapMs, window.__proporzioni.inputMs]);
      times.page.push(t[0]);
      times.input.push(t[1]);
      await app.settle();
    }
  }
  return times;
}

// The same for a page whose tap changes one word: the browser's own share.
async function oneWordTaps(app) {
  const page = await app.context.newPage();
  const cdp = await app.context.newCDPSession(page);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  await page.setContent(`<!doctype html><meta name="viewport" content="width=device-width"><style>body{margin:0;touch-action:manipulation}button{width:100%;height:96px}</style><button>tap</button><p>0</p><script>
    window.times = { page: [], input: [] };
    document.addEventListener("click", (e) => {
      const start = performance.now();
      document.querySelector("p").textContent = String(window.times.page.length + 1);
      requestAnimationFrame(() => {
        const c = new MessageChannel();
        c.port1.onmessage = () => { times.page.push(performance.now() - start); times.input.push(performance.now() - e.timeStamp); };
        c.port2.postMessage(0);
      });
    });</script>`);
  for (let i = 0; i < 50; i++) {
    await page.touchscreen.tap(195, 48);
    await page.waitForFunction((n) => window.times.page.length > n, i, { polling: 20 });
  }
  const times = await page.evaluate(() => window.times);
  await page.close();
  return times;
}

async function memory(app) {
  const cdp = await app.context.newCDPSession(app.page);
  const measure = async () => {
    await cdp.send("HeapProfiler.collectGarbage");
    const m = await app.page.evaluate(() => window.__proporzioni.memory());
    const { jsHeapSizeUsed } = (await cdp.send("Runtime.getHeapUsage")).usedSize !== undefined ? { jsHeapSizeUsed: (await cdp.send("Runtime.getHeapUsage")).usedSize } : { jsHeapSizeUsed: m.heap };
    const dom = await cdp.send("Memory.getDOMCounters");
    return { wasm: m.wasm, heap: jsHeapSizeUsed, nodes: dom.nodes, total: m.wasm + jsHeapSizeUsed };
  };
  // A walk from a fixed seed over the shown controls; the links that open
  // other pages are left out.
  let seed = 20250611;
  const random = () => ((seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648);
  const skip = new Set(["le_nostre_app", "privacy", "contatti", "invia"]);
  const marks = {};
  for (let i = 1; i <= TAPS; i++) {
    const state = await app.page.evaluate(() => ({ ad: !document.getElementById("interstitial").hidden, controls: window.__proporzioni.shownControls() }));
    const choices = state.ad ? ["chiudi_annuncio"] : state.controls.filter((c) => !skip.has(c));
    await app.tap(choices[Math.floor(random() * choices.length)]);
    if (i === 500 || i === TAPS) marks[i] = await measure();
  }
  return marks;
}

const profile = mkdtempSync(path.join(tmpdir(), "proporzioni-budget-"));
// The site with the blank page beside it, served from the same origin.
const site = mkdtempSync(path.join(tmpdir(), "proporzioni-budget-site-"));
cpSync(FROM, site, { recursive: true });
writeFileSync(path.join(site, BLANK), BLANK_PAGE);
try {
  const s = sentSizes(FROM);
  if (measuring("size")) console.log(`size: whole app ${kb(s.total.gzip)} with gzip (budget 400 KB), ${kb(s.total.br)} with brotli; proporzioni.wasm ${kb(s.by["proporzioni.wasm"].gzip)} / ${kb(s.by["proporzioni.wasm"].br)}, proporzioni.js ${kb(s.by["proporzioni.js"].gzip)}, math.woff2 ${kb(s.by["math.woff2"].plain)}`);

  // A profile past the first start, so that the app opens on the menu.
  const first = await openApp({ profile, site });
  for (const c of ["italiano", "fatto", "acconsenti"]) {
    await first.tap(c);
    await first.settle();
  }
  await first.close();

  const app = await openApp({ profile, site });
  for (const rate of measuring("start") ? [4, 1] : []) {
    const pairs = await startPairs(app, rate);
    const at = (k) => median(pairs.map((p) => p[k]));
    const worst = (k) => Math.max(...pairs.map((p) => p[k])).toFixed(0);
    const budget = rate === 4 ? " (budget 2.5x)" : "";
    console.log(
      `start to the menu's first frame shown at ${rate}x CPU throttling, ${RUNS} pairs: app ${at("shown").toFixed(0)} ms, same-origin blank page ${at("blank").toFixed(0)} ms; ratio ${at("shownRatio").toFixed(2)}x${budget} (median of the pairs' ratios; worst app ${worst("shown")} ms)`
    );
    console.log(
      `  start to the app's own first frame (ready to act) at ${rate}x: app ${at("ready").toFixed(0)} ms; ratio ${at("readyRatio").toFixed(2)}x the blank page (worst app ${worst("ready")} ms)`
    );
  }
  await app.close();

  if (measuring("taps")) {
  const tapper = await openApp({ profile, site });
  const taps = await tapToFrame(tapper);
  const word = await oneWordTaps(tapper);
  const ms = (v) => `median ${median(v).toFixed(1)} ms, worst ${Math.max(...v).toFixed(1)} ms`;
  console.log(`screen-changing tap to the new screen's first frame at 4x throttling, ${taps.page.length} taps, from the click reaching the page: ${ms(taps.page)} (budget: median 16, worst 50); from the touch's own time: ${ms(taps.input)}`);
  console.log(`  a page whose tap changes one word, the same way: from the click ${ms(word.page)}; from the touch ${ms(word.input)}`);
  await tapper.close();
  }

  if (measuring("memory")) {
  const walker = await openApp({ profile, site });
  const m = await memory(walker);
  const growth = (m[TAPS].total - m[500].total) / m[500].total;
  console.log(`memory after 500 taps: ${kb(m[500].total)} (wasm ${kb(m[500].wasm)}, script heap ${kb(m[500].heap)}, ${m[500].nodes} DOM nodes); after ${TAPS}: ${kb(m[TAPS].total)} (wasm ${kb(m[TAPS].wasm)}, script heap ${kb(m[TAPS].heap)}, ${m[TAPS].nodes} DOM nodes): ${(growth * 100).toFixed(1)}% (budget 10%)`);
  await walker.close();
  }
} finally {
  rmSync(profile, { recursive: true, force: true });
  rmSync(site, { recursive: true, force: true });
}
