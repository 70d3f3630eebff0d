// The page: starts the core, draws the screen it shows from the screen's
// layout, and turns taps and keys into taps by control name. What a tap
// does, what a label says and which screen comes next are the core's.
import createProporzioni from "./proporzioni.js";
import { buildScreen, buildPanel, useCore, useLanguage, word, glyphName, fit, SCREENS } from "./screens.js";
import { Outbox, picture } from "./report.js";
import { dump, controlElement } from "./probe.js";

const screenArea = document.getElementById("screen");
const panelArea = document.getElementById("panel");
const banner = document.getElementById("banner");
const bannerSpace = document.getElementById("banner-space");
const interstitial = document.getElementById("interstitial");
const closeAd = interstitial.querySelector("[data-control=chiudi_annuncio]");
const app = document.getElementById("app");

const params = new URLSearchParams(location.search);
const developer = params.has("developer");

let core = null;
let view = null; // the shown screen as built
// Every screen shown so far, kept as built (stashed while another shows):
// a screen seen before comes back without being built or laid out again.
const views = new Map();
let panel = null;
let state = null;
let shownLingua = null;
let dirty = false;
let frameAsked = false;
let beforeReport = null; // the picture the next report carries
let focusBeforeAd = null;
let hadScreen = false; // a screen was shown before: the next one takes the focus
// Whether the student scrolled the screen since it showed; a screen shows
// from its top.
let scrolled = false;
const layouts = new Map();
const log = [];

// For checks from outside (the script runner): the last control a tap
// reached, and when the last screen-changing tap was pressed.
const probe = { lastTapped: "", pressAt: null, inputAt: null, tapMs: null, inputMs: null, frames: 0, log };
window.__proporzioni = probe;

screenArea.addEventListener("scroll", () => (scrolled = screenArea.scrollTop !== 0), { passive: true });

function layout(name) {
  if (!layouts.has(name)) layouts.set(name, JSON.parse(core.layout(name)));
  return layouts.get(name);
}

// ---- Drawing ------------------------------------------------------------------

let windowSize = "";

function scale() {
  windowSize = `${innerWidth}x${innerHeight}`;
  const s = Math.max(1, Math.min(1.6, innerWidth / 390, innerHeight / 844));
  document.documentElement.style.setProperty("--scale", s.toFixed(3));
  document.documentElement.classList.toggle("tablet", Math.min(innerWidth, innerHeight) >= 600);
  document.documentElement.classList.toggle("wide", innerWidth > innerHeight);
  document.documentElement.classList.toggle("compact", innerHeight < 500);
}

// Brings the page up to the core's state at once, inside the event that
// changed it, laid out once at its end (the maths fitted, the focus and the
// scroll position set): the browser's next animation frame only paints it,
// and the layout is done while the page waits for that frame anyway.
function sync() {
  dirty = false;
  state = JSON.parse(core.state());
  if (!state) return;
  if (state.lingua !== shownLingua) {
    shownLingua = state.lingua;
    useLanguage(state.lingua);
    document.documentElement.lang = core.langTag();
    banner.setAttribute("aria-label", word("Pubblicità"));
    closeAd.setAttribute("aria-label", glyphName("✕"));
  }
  const parts = { ...state.parts, lingua: state.lingua };
  const opened = !view || view.layout.name !== state.screen;
  if (opened) present(state.screen);
  const boxes = view.paint(parts);
  // Drawn at another window size: all its maths is fitted again.
  if (view.fittedFor !== windowSize) {
    view.fittedFor = windowSize;
    boxes.push(...view.maths);
  }
  if (panel && state.panel) boxes.push(...panel.paint({ ...state.panel, lingua: state.lingua }));
  banner.hidden = !state.banner;
  bannerSpace.hidden = state.banner || !state.bannerRequested;
  let focus = null;
  if (state.interstitial !== !interstitial.hidden) {
    interstitial.hidden = !state.interstitial;
    // While the ad shows, nothing under it takes a tap, a key or the reader's focus.
    app.inert = state.interstitial;
    if (state.interstitial) {
      focusBeforeAd = document.activeElement;
      focus = closeAd;
    } else if (focusBeforeAd && document.contains(focusBeforeAd)) {
      focus = focusBeforeAd;
    } else if (view.focusFirst) {
      focus = view.focusFirst;
    }
  } else if (opened && hadScreen && !state.interstitial) {
    focus = view.focusFirst;
  }
  hadScreen = true;
  // One layout for all of it: the writes of the fitting first, then the
  // reads, then the scroll position and the focus, which read a clean page.
  fit(boxes);
  if (opened && scrolled) {
    screenArea.scrollTop = 0;
    scrolled = false;
  }
  if (focus) focus.focus({ preventScroll: true });
}

// Shows the view of the screen `name`, built the first time it shows.
function present(name) {
  let next = views.get(name);
  if (!next) {
    next = buildScreen(layout(name));
    views.set(name, next);
    screenArea.append(next.root);
  }
  if (view && view !== next) view.root.classList.add("stashed");
  next.root.classList.remove("stashed");
  view = next;
}

// The screens not shown yet are built and laid out while the page is idle,
// one at a time, so that a first visit costs no more than a return: the
// page's nodes, the text shaped in its fonts and the maths are ready.
function warm() {
  const waiting = SCREENS.filter((name) => !views.has(name));
  const next = (deadline) => {
    let name = waiting.shift();
    while (name !== undefined && views.has(name)) name = waiting.shift();
    if (name === undefined) return;
    if (deadline.timeRemaining() > 0 && !dirty) {
      const v = buildScreen(layout(name));
      v.root.classList.add("warming");
      screenArea.append(v.root);
      fit(v.paintAsBuilt(shownLingua));
      // Laid out now, even with no maths to fit.
      void v.root.offsetHeight;
      v.fittedFor = windowSize;
      v.root.classList.replace("warming", "stashed");
      views.set(name, v);
    } else {
      waiting.unshift(name);
    }
    requestIdleCallback(next);
  };
  requestIdleCallback(next);
}

function changed() {
  if (dirty) return;
  dirty = true;
  // Never back into the module while it is running: after it returns.
  queueMicrotask(sync);
}

// ---- Taps and keys ---------------------------------------------------------------

function tap(control, onPanel) {
  probe.lastTapped = control;
  const failure = core.tap(control, onPanel);
  if (failure) console.warn("[proporzioni.host] " + failure);
  measureTap();
}

// The time from the tap to the first frame drawn after what it changed.
function measureTap() {
  const start = probe.pressAt;
  const input = probe.inputAt;
  if (start === null) return;
  requestAnimationFrame(() => {
    // A message posted from the frame callback arrives once the frame is out.
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      const now = performance.now();
      probe.tapMs = now - start;
      probe.inputMs = input === null ? null : now - input;
    };
    channel.port2.postMessage(0);
  });
}

// A tap counts from the moment its click reaches the page (the browser's
// own way from the touch to the click is the same for every page); the
// touch's own time is kept beside it.
document.addEventListener("click", (e) => {
  const target = e.target.closest("[data-control]");
  if (!target || target.disabled) return;
  const name = target.dataset.control;
  if (name === "chiudi_annuncio") {
    probe.lastTapped = name;
    core.closeInterstitial();
    return;
  }
  started(e);
  tap(name, panelArea.contains(target));
});

function started(e) {
  probe.pressAt = performance.now();
  probe.inputAt = e.timeStamp;
  probe.tapMs = null;
  probe.inputMs = null;
}

document.addEventListener("input", (e) => {
  const name = e.target.dataset && e.target.dataset.part;
  if (name && e.target.tagName === "TEXTAREA") core.setField(name, e.target.value);
});

document.addEventListener("keydown", (e) => {
  if (!view || !state) return;
  if (state.interstitial) {
    if (e.key === "Escape") core.closeInterstitial();
    e.preventDefault();
    return;
  }
  const inField = e.target.tagName === "TEXTAREA";
  if (inField && !(e.key === "Enter" && (e.ctrlKey || e.metaKey)) && e.key !== "Escape") return;
  let control = "";
  if (e.key === "Escape") control = view.back;
  else if (e.key === "Enter") {
    // On a focused control Enter is that control's, as a click.
    if (e.target.closest && e.target.closest("button")) return;
    control = view.primary;
  } else if (view.keys && view.keys[e.key]) control = view.keys[e.key];
  if (!control || !view.controls.has(control)) return;
  e.preventDefault();
  started(e);
  tap(control, false);
});

// ---- The platform's side of the page ------------------------------------------

const outboxReady = fetch("config.json")
  .then((r) => r.json())
  .catch(() => ({}))
  .then((config) => new Outbox(config));

const pageForCore = {
  screenOpened() {
    changed();
  },
  changed,
  wantFrame() {
    if (frameAsked) return;
    frameAsked = true;
    requestAnimationFrame(() => {
      frameAsked = false;
      probe.frames++;
      core.frame();
    });
  },
  keepScreenBefore() {
    beforeReport = picture(screenArea);
  },
  sendReport(id, description) {
    const png = beforeReport || Promise.resolve(null);
    beforeReport = null;
    Promise.all([outboxReady, png])
      .then(([outbox, blob]) => outbox.submit(description, blob))
      .catch(() => false)
      .then((sent) => core.reportDone(id, sent));
  },
};

function onLog(level, category, line) {
  log.push({ level, category, line });
  if (panel && category === "proporzioni.dev") {
    const item = document.createElement("li");
    item.textContent = line;
    panel.log.append(item);
  }
}

async function start() {
  scale();
  addEventListener("resize", () => {
    scale();
    if (!view) return;
    fit([...view.maths]);
    view.fittedFor = windowSize;
  });
  core = await createProporzioni({ onLog });
  useCore(core);
  if (developer) {
    panel = buildPanel(layout("Pannello_sviluppatore"));
    panelArea.replaceChildren(panel.root);
    panelArea.hidden = false;
  }
  core.start(pageForCore, developer);
  sync();
  // The first screen is drawn: the frame after it is the app's first.
  requestAnimationFrame(() => {
    performance.mark("proporzioni-first-screen");
    probe.ready = true;
    warm();
  });
  // Reports that could not go earlier go once the page is online.
  const flush = () => outboxReady.then((o) => o.flush());
  addEventListener("online", flush);
  flush();
  if ("serviceWorker" in navigator && location.protocol !== "file:") navigator.serviceWorker.register("sw.js").catch(() => {});
}

probe.dump = () => dump({ view, state: JSON.parse(core.state()), layout: view.layout, tapMs: probe.tapMs });
// Where a tap on the control would land, scrolled into view as a student
// scrolls to a control below the fold; null when there is no such control.
probe.locate = (name) => {
  const e = controlElement(view, panel, name);
  if (!e) return null;
  const visible = e.checkVisibility({ visibilityProperty: true });
  if (visible) e.scrollIntoView({ block: "nearest", inline: "nearest" });
  const r = e.getBoundingClientRect();
  return { visible: visible && r.width > 0 && r.height > 0 && !e.disabled, x: r.left + r.width / 2, y: r.top + r.height / 2 };
};
probe.view = () => view;
// The module's memory and the page's script heap, for the memory budget.
probe.memory = () => ({ wasm: core ? core.HEAPU8.buffer.byteLength : 0, heap: performance.memory ? performance.memory.usedJSHeapSize : 0 });
probe.shownControls = () => [...view.controls.entries()].filter(([, e]) => e.checkVisibility()).map(([n]) => n);
probe.screen = () => (core ? core.screenName() : "");
probe.idle = async () => core !== null && core.idle() && !(await outboxReady).busy && !dirty && !frameAsked;
probe.outbox = async () => (await (await outboxReady).pending()).map((r) => r.description);
start();
