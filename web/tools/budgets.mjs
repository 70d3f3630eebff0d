// The web app's budgets, measured in one run on this machine and printed:
// the download size, the start to the menu's first frame (4x CPU
// throttling, and unthrottled beside a blank page), a screen-changing tap
// to the new screen's first frame (throttled), and the page's memory after
// a 2,000-tap random walk against its figure after 500.
//
//   node web/tools/budgets.mjs [--runs N] [--taps N]
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { openApp, SITE } from "./driver.mjs";
import { sentSizes } from "./site_files.mjs";

const args = process.argv.slice(2);
const opt = (name, fallback) => (args.includes(name) ? Number(args[args.indexOf(name) + 1]) : fallback);
const RUNS = opt("--runs", 7);
const TAPS = opt("--taps", 2000);
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const kb = (n) => (n / 1024).toFixed(1) + " KB";

async function throttle(app, rate) {
  const cdp = await app.context.newCDPSession(app.page);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate });
  return cdp;
}

// Milliseconds from navigation start to the first frame after the menu is drawn.
async function coldStart(app, rate) {
  const times = [];
  for (let i = 0; i < RUNS; i++) {
    const page = await app.context.newPage();
    const cdp = await app.context.newCDPSession(page);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate });
    await page.goto(app.url);
    await page.waitForFunction(() => window.__proporzioni && window.__proporzioni.ready === true);
    times.push(await page.evaluate(() => performance.getEntriesByName("proporzioni-first-screen")[0].startTime));
    await page.close();
  }
  return times;
}

// The same for a page that draws nothing: the floor of the browser itself.
async function blankStart(app, rate) {
  const times = [];
  for (let i = 0; i < RUNS; i++) {
    const page = await app.context.newPage();
    const cdp = await app.context.newCDPSession(page);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate });
    await page.goto("data:text/html,<!doctype html><title>blank</title><script>requestAnimationFrame(()=>performance.mark('first'))</script>");
    await page.waitForFunction(() => performance.getEntriesByName("first").length > 0);
    times.push(await page.evaluate(() => performance.getEntriesByName("first")[0].startTime));
    await page.close();
  }
  return times;
}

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
try {
  const s = sentSizes(SITE);
  console.log(`size: whole app ${kb(s.total.gzip)} with gzip (budget 400 KB), ${kb(s.total.br)} with brotli; proporzioni.wasm ${kb(s.by["proporzioni.wasm"].gzip)} / ${kb(s.by["proporzioni.wasm"].br)}, proporzioni.js ${kb(s.by["proporzioni.js"].gzip)}, math.woff2 ${kb(s.by["math.woff2"].plain)}`);

  // A profile past the first start, so that the app opens on the menu.
  const first = await openApp({ profile });
  for (const c of ["italiano", "fatto", "acconsenti"]) {
    await first.tap(c);
    await first.settle();
  }
  await first.close();

  const app = await openApp({ profile });
  const throttled = await coldStart(app, 4);
  const plain = await coldStart(app, 1);
  const blank = await blankStart(app, 1);
  const blankThrottled = await blankStart(app, 4);
  console.log(`start to the menu's first frame, median of ${RUNS}: ${median(throttled).toFixed(0)} ms at 4x CPU throttling (budget 1500 ms; worst ${Math.max(...throttled).toFixed(0)}), ${median(plain).toFixed(0)} ms unthrottled; a blank page's first frame ${median(blank).toFixed(0)} ms unthrottled, ${median(blankThrottled).toFixed(0)} ms throttled`);
  await app.close();

  const tapper = await openApp({ profile });
  const taps = await tapToFrame(tapper);
  const word = await oneWordTaps(tapper);
  const ms = (v) => `median ${median(v).toFixed(1)} ms, worst ${Math.max(...v).toFixed(1)} ms`;
  console.log(`screen-changing tap to the new screen's first frame at 4x throttling, ${taps.page.length} taps, from the click reaching the page: ${ms(taps.page)} (budget: median 16, worst 50); from the touch's own time: ${ms(taps.input)}`);
  console.log(`  a page whose tap changes one word, the same way: from the click ${ms(word.page)}; from the touch ${ms(word.input)}`);
  await tapper.close();

  const walker = await openApp({ profile });
  const m = await memory(walker);
  const growth = (m[TAPS].total - m[500].total) / m[500].total;
  console.log(`memory after 500 taps: ${kb(m[500].total)} (wasm ${kb(m[500].wasm)}, script heap ${kb(m[500].heap)}, ${m[500].nodes} DOM nodes); after ${TAPS}: ${kb(m[TAPS].total)} (wasm ${kb(m[TAPS].wasm)}, script heap ${kb(m[TAPS].heap)}, ${m[TAPS].nodes} DOM nodes): ${(growth * 100).toFixed(1)}% (budget 10%)`);
  await walker.close();
} finally {
  rmSync(profile, { recursive: true, force: true });
}
