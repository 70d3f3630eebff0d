// The page: starts the core, draws the screen it shows from the screen's
// layout, and turns taps and keys into taps by control name. What a tap
// does, what a label says and which screen comes next are the core's.
import createProporzioni from "./proporzioni.js";
import { buildScreen, buildPanel, useCore, useLanguage, word, glyphName } from "./screens.js";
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
let panel = null;
let state = null;
let shownLingua = null;
let dirty = false;
let frameAsked = false;
let beforeReport = null; // the picture the next report carries
let focusBeforeAd = null;
const layouts = new Map();
const log = [];

// For checks from outside (the script runner): the last control a tap
// reached, and when the last screen-changing tap was pressed.
const probe = { lastTapped: "", pressAt: null, tapMs: null, frames: 0, log };
window.__proporzioni = probe;

function layout(name) {
  if (!layouts.has(name)) layouts.set(name, JSON.parse(core.layout(name)));
  return layouts.get(name);
}

// ---- Drawing ------------------------------------------------------------------

function scale() {
  const s = Math.max(1, Math.min(1.6, innerWidth / 390, innerHeight / 844));
  document.documentElement.style.setProperty("--scale", s.toFixed(3));
  document.documentElement.classList.toggle("tablet", Math.min(innerWidth, innerHeight) >= 600);
  document.documentElement.classList.toggle("wide", innerWidth > innerHeight);
  document.documentElement.classList.toggle("compact", innerHeight < 500);
}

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
  if (!view || view.layout.name !== state.screen) {
    const built = buildScreen(layout(state.screen));
    const hadFocus = view !== null;
    view = built;
    screenArea.replaceChildren(view.root);
    screenArea.scrollTop = 0;
    view.paint(parts);
    if (hadFocus && view.focusFirst && !state.interstitial) view.focusFirst.focus({ preventScroll: true });
  } else {
    view.paint(parts);
  }
  if (panel && state.panel) panel.paint({ ...state.panel, lingua: state.lingua });
  banner.hidden = !state.banner;
  bannerSpace.hidden = state.banner || !state.bannerRequested;
  if (state.interstitial !== !interstitial.hidden) {
    interstitial.hidden = !state.interstitial;
    // While the ad shows, nothing under it takes a tap, a key or the reader's focus.
    app.inert = state.interstitial;
    if (state.interstitial) {
      focusBeforeAd = document.activeElement;
      closeAd.focus();
    } else if (focusBeforeAd && document.contains(focusBeforeAd)) {
      focusBeforeAd.focus({ preventScroll: true });
    } else if (view && view.focusFirst) {
      view.focusFirst.focus({ preventScroll: true });
    }
  }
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
  if (start === null) return;
  requestAnimationFrame(() => {
    // A message posted from the frame callback arrives once the frame is out.
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      probe.tapMs = performance.now() - start;
    };
    channel.port2.postMessage(0);
  });
}

document.addEventListener(
  "pointerdown",
  (e) => {
    probe.pressAt = e.timeStamp;
    probe.tapMs = null;
  },
  true
);

document.addEventListener("click", (e) => {
  const target = e.target.closest("[data-control]");
  if (!target || target.disabled) return;
  const name = target.dataset.control;
  if (name === "chiudi_annuncio") {
    probe.lastTapped = name;
    core.closeInterstitial();
    return;
  }
  // A tap is made when the finger lifts: its click reaching the page is the
  // moment it counts from.
  probe.pressAt = performance.now();
  tap(name, panelArea.contains(target));
});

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
  probe.pressAt = performance.now();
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
  replacing(shown, next) {
    if (next === "Report") beforeReport = picture(screenArea);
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
  addEventListener("resize", scale);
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
