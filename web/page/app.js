// The page: starts the core, shows the screen whose state the core gives,
// and turns taps and keys into taps by control name. What a tap does, what
// a label says, which screen comes next, which control a key runs, where
// the focus goes and what a screen reader hears are the core's; this file
// only puts its state on the page.
import { started, attach, developer } from "./boot.js";
import { fit } from "./view.js";
import { buildScreen, buildPanel, arranged, allArranged, loadArrangements, screens } from "./screens/index.js";
import { picture } from "./picture.js";
import { Place } from "./place.js";
import { watchUpdates } from "./update.js";
import { share } from "./share.js";

const dom = {
  app: document.getElementById("app"),
  screen: document.getElementById("screen"),
  panel: document.getElementById("panel"),
  banner: document.getElementById("banner"),
  bannerSpace: document.getElementById("banner-space"),
  interstitial: document.getElementById("interstitial"),
  closeAd: document.querySelector("[data-control=chiudi_annuncio]"),
  closeWords: document.querySelector("[data-control=chiudi_annuncio] .close-words"),
  said: document.getElementById("said"),
};

// Everything the running page holds, in one place.
export const app = {
  core: null,
  developer,
  layouts: new Map(),
  // The core's state of the shown screen, and of the window's chrome, as
  // the page drew them last.
  state: null,
  chrome: null,
  // The shown screen's view, and every view built so far (stashed while
  // another shows): a screen seen before comes back without being built
  // or laid out again.
  view: null,
  views: new Map(),
  panel: null,
  dirty: false,
  frameAsked: false,
  beforeReport: null, // the picture the next report carries
  focusBeforeAd: null,
  scrolled: false, // the student scrolled the screen since it showed; it shows from its top
  windowSize: "",
  said: 0, // the last announcement spoken
  log: [], // every line of the logs, as the module wrote them
  errors: [], // the faults among them
  outbox: null, // the report outbox, once loaded
  place: null, // the place kept for Back and a reload (place.js)
  firstFrame: false, // the first screen's frame is out
  // The script runner's probe, when the runner loaded it: told of every
  // tap before it runs. A student's page has none.
  observer: null,
};

dom.screen.addEventListener("scroll", () => (app.scrolled = dom.screen.scrollTop !== 0), { passive: true });

function layout(name) {
  if (!app.layouts.has(name)) app.layouts.set(name, JSON.parse(app.core.layout(name)));
  return app.layouts.get(name);
}

// A fault of the page's own: in the developer log, the console and the dump.
function fail(message) {
  if (app.core) app.core.logError(message);
  else console.error("[proporzioni.dev] " + message);
}

// ---- Drawing ------------------------------------------------------------------

// The page's sizing for the window (its scale, the classes the
// arrangements read) is shell.js's, done before the first paint and on
// every resize; the page keeps the size its maths were fitted for.
const shell = self.proporzioniShell;
const windowSize = () => `${innerWidth}x${innerHeight}`;
app.windowSize = windowSize();

// Brings the page up to the core's state at once, inside the event that
// changed it, laid out once at its end (the maths fitted, the focus and the
// scroll position set): the browser's next animation frame only paints it,
// and the layout is done while the page waits for that frame anyway.
function sync() {
  app.dirty = false;
  const state = JSON.parse(app.core.screenState());
  const chrome = JSON.parse(app.core.chrome());
  if (!state || !chrome) return;
  app.state = state;
  app.chrome = chrome;
  document.documentElement.lang = state.language.tag;
  dom.banner.setAttribute("aria-label", state.names.ads ?? "");
  dom.interstitial.setAttribute("aria-label", state.names.ads ?? "");
  dom.closeAd.setAttribute("aria-label", state.names.close_ad ?? "");
  if (dom.closeWords.textContent !== (state.names.close_ad ?? "")) dom.closeWords.textContent = state.names.close_ad ?? "";
  const opened = !app.view || app.view.layout.name !== state.screen;
  // A screen whose arrangement has not loaded yet is drawn once it has.
  if (opened && !arranged(state.screen) && !allArranged()) {
    loadArrangements().then(changed);
    return;
  }
  if (opened && !present(state.screen)) return;
  // The kept drawing of the menu, which shell.js put up, gives way to the
  // app's own view in this same task: no frame shows both, or neither.
  if (shell.kept) {
    shell.kept.remove();
    shell.kept = null;
  }
  const had = document.activeElement;
  const boxes = app.view.paint(state);
  // Drawn at another window size: all its maths is fitted again.
  if (app.view.fittedFor !== app.windowSize) {
    app.view.fittedFor = app.windowSize;
    boxes.push(...app.view.maths);
  }
  if (app.panel) boxes.push(...app.panel.paint(state));
  dom.banner.hidden = !chrome.bannerShown;
  dom.bannerSpace.hidden = chrome.bannerShown || !chrome.bannerRequested;
  let focus = null;
  if (chrome.interstitialShown !== !dom.interstitial.hidden) {
    // Where the focus was, read before the screen goes inert (which takes
    // the focus off it), to give it back when the ad closes.
    if (chrome.interstitialShown) app.focusBeforeAd = had;
    dom.interstitial.hidden = !chrome.interstitialShown;
    // While the ad shows, nothing under it takes a tap, a key or the reader's focus.
    dom.app.inert = chrome.interstitialShown;
    if (chrome.interstitialShown) {
      focus = dom.closeAd;
    } else if (app.focusBeforeAd && app.focusBeforeAd !== document.body && app.view.root.contains(app.focusBeforeAd) && shows(app.focusBeforeAd)) {
      focus = app.focusBeforeAd;
    } else {
      focus = focusTarget(state);
    }
    if (!chrome.interstitialShown) app.focusBeforeAd = null;
  } else if (opened && !chrome.interstitialShown) {
    // Every screen, the first one too, puts the focus on its named part,
    // which a reader reads as the screen opens.
    focus = focusTarget(state);
  } else if (!chrome.interstitialShown && had && app.view.root.contains(had) && !shows(had)) {
    // The logic hid the control that had the focus ("Place the x" gives
    // way to the x's places): the focus goes on to the next control shown.
    focus = nextShown(had) ?? focusTarget(state);
  }
  say(state.announcement);
  // One layout for all of it: the writes of the fitting first, then the
  // reads, then the scroll position and the focus, which read a clean page.
  fit(boxes);
  if (opened) watchHeader(app.view);
  if (opened && app.scrolled) {
    dom.screen.scrollTop = 0;
    app.scrolled = false;
  }
  if (focus) focus.focus({ preventScroll: true });
  if (app.place) app.place.shown(state.screen);
  if (state.screen === MENU && !chrome.interstitialShown) keepMenu();
}

// ---- The kept menu ---------------------------------------------------------------

// The main menu as shown, kept for the next start to draw before the core
// is up, by shell.js: written while the page is idle, never in a tap, and
// only when it differs from what is kept. The student's own input is never
// in it (the menu has none). The developer's page (its panel above the
// screen) keeps nothing.
const MENU = "Menu_Principale";
let keeping = false;
let keptRecord = null;
function keepMenu() {
  if (keeping || app.developer) return;
  keeping = true;
  requestIdleCallback(() => {
    keeping = false;
    if (app.dirty || !app.view || app.state.screen !== MENU || app.chrome.interstitialShown) return;
    // The record is for this window only: a menu drawn at another size
    // (a resize not fitted yet) is not kept.
    if (app.view.fittedFor !== windowSize()) return;
    const focused = app.view.root.contains(document.activeElement) ? document.activeElement : null;
    const copy = app.view.root.cloneNode(true);
    copy.classList.remove("stashed");
    // The page's policy refuses style attributes in markup: the fitted
    // sizes of the maths go as data, which shell.js sets as style.
    for (const e of [copy, ...copy.querySelectorAll("[style]")]) {
      if (!e.hasAttribute("style")) continue;
      e.dataset.keptStyle = e.getAttribute("style");
      e.removeAttribute("style");
    }
    const record = JSON.stringify({
      build: shell.build,
      size: shell.size(),
      sizing: shell.sizing(),
      lang: document.documentElement.lang,
      banner: app.chrome.bannerShown || app.chrome.bannerRequested,
      markup: copy.outerHTML,
      focus: focused ? (focused.dataset.part ?? focused.dataset.control ?? null) : null,
    });
    if (record === keptRecord) return;
    try {
      localStorage.setItem(shell.KEY, record);
      keptRecord = record;
    } catch {
      // Storage full or refused: the next start draws the menu once the core is up.
    }
  });
}

// The shown screen's header height, for what scrolls into view to stop
// below it: told by the browser after its own layout, never measured in a
// tap (which would lay the page out once more).
const headers = new ResizeObserver((entries) => {
  for (const e of entries) {
    const view = watched.get(e.target);
    view.headerHeight = e.borderBoxSize[0].blockSize;
    if (view === app.view) dom.screen.style.setProperty("--header-height", `${view.headerHeight}px`);
  }
});
const watched = new WeakMap(); // header -> its view
function watchHeader(view) {
  if (view.headerHeight !== undefined) dom.screen.style.setProperty("--header-height", `${view.headerHeight}px`);
  const head = view.root.querySelector(".header");
  if (!head || watched.has(head)) return;
  watched.set(head, view);
  headers.observe(head);
}

// Whether an element is drawn (no hidden group holds it).
function shows(e) {
  return e.checkVisibility();
}

// The first control drawn after `e` on the shown screen, or before it
// when none follows.
function nextShown(e) {
  const all = [...app.view.root.querySelectorAll("button, [tabindex]")].filter((c) => c.tabIndex >= 0 && shows(c));
  const after = all.find((c) => e.compareDocumentPosition(c) & Node.DOCUMENT_POSITION_FOLLOWING);
  return after ?? all.at(-1) ?? null;
}

// The element of the part the state puts the focus on, or of the control
// (back from the keypad, the slot just filled).
function focusTarget(state) {
  const target = app.view.focusTargets.get(state.focus) ?? app.view.controls.get(state.focus) ?? null;
  if (!target && state.focus) fail(`${state.screen}: nothing takes the focus for ${state.focus}`);
  return target;
}

// What a screen reader should hear now, said once, in the page's one live
// region: a new element each time, so that the same words are said again.
// Emptied once the state has nothing to say (a new screen, a typed key):
// an emptied region is not read.
function say(announcement) {
  if (announcement.serial !== app.said) {
    app.said = announcement.serial;
    const line = document.createElement("p");
    line.textContent = announcement.text;
    dom.said.replaceChildren(...(announcement.text ? [line] : []));
  } else if (!announcement.text && dom.said.firstChild) {
    dom.said.replaceChildren();
  }
}

// Words of the page's own (the update notice) said at once, in the same
// live region.
function sayNow(text) {
  const line = document.createElement("p");
  line.textContent = text;
  dom.said.replaceChildren(line);
}

// Shows the view of the screen `name`, built the first time it shows;
// false when the page has no arrangement for it.
function present(name) {
  let next = app.views.get(name);
  if (!next) {
    try {
      next = buildScreen(layout(name));
    } catch (e) {
      fail(e.message);
      return false;
    }
    app.views.set(name, next);
    dom.screen.append(next.root);
  }
  if (app.view && app.view !== next) app.view.root.classList.add("stashed");
  next.root.classList.remove("stashed");
  app.view = next;
  return true;
}

// The screens not shown yet are built and laid out while the page is idle,
// one at a time, so that a first visit costs no more than a return: the
// page's nodes, the text shaped in its fonts and the maths are ready.
function warm() {
  const waiting = screens().filter((name) => !app.views.has(name));
  const next = (deadline) => {
    let name = waiting.shift();
    while (name !== undefined && app.views.has(name)) name = waiting.shift();
    if (name === undefined) return;
    if (deadline.timeRemaining() > 0 && !app.dirty) {
      const v = buildScreen(layout(name));
      v.root.classList.add("warming");
      dom.screen.append(v.root);
      fit(v.paint(JSON.parse(app.core.layoutState(name))));
      // Laid out now, even with no maths to fit.
      void v.root.offsetHeight;
      v.fittedFor = app.windowSize;
      v.root.classList.replace("warming", "stashed");
      app.views.set(name, v);
    } else {
      waiting.unshift(name);
    }
    requestIdleCallback(next);
  };
  requestIdleCallback(next);
}

function changed() {
  if (app.dirty) return;
  app.dirty = true;
  // Never back into the module while it is running: after it returns (and
  // only if nothing drew the change meanwhile).
  queueMicrotask(() => {
    if (app.dirty) sync();
  });
}

// ---- Taps and keys ---------------------------------------------------------------

// `event` is what made the tap (a click, a key), `typed` whether a key of
// the keyboard did (the core is told; what it says is the same either way).
function tap(control, onPanel, typed, event) {
  if (app.observer) app.observer.tapping(control, event);
  // A tap that fails is in the developer log and the console (the core
  // logs it), and so in the dump's errors.
  app.core.tap(control, onPanel, typed);
}

function closeInterstitial() {
  if (app.observer) app.observer.tapping("chiudi_annuncio", null);
  app.core.closeInterstitial();
}

// A tap counts from the moment its click reaches the page (the browser's
// own way from the touch to the click is the same for every page).
document.addEventListener("click", (e) => {
  const target = e.target.closest("[data-control]");
  if (!target || target.disabled || target.getAttribute("aria-disabled") === "true") return;
  const name = target.dataset.control;
  if (name === "chiudi_annuncio") closeInterstitial();
  else tap(name, dom.panel.contains(target), false, e);
});

document.addEventListener("input", (e) => {
  const name = e.target.dataset && e.target.dataset.part;
  if (name && e.target.tagName === "TEXTAREA") app.core.setField(name, e.target.value);
});

// The keys run the controls the screen's state gives them: Enter the
// primary action (on a focused control, that control), Escape back,
// Backspace erase, Delete clear, a character what it types; in the
// report's field only Ctrl+Enter (send) and Escape leave the field's own.
document.addEventListener("keydown", (e) => {
  if (!app.view || !app.state) return;
  if (app.chrome.interstitialShown) {
    // Enter and Space on the close control press it (its click closes the
    // ad); every other key, Tab included, stays with the ad.
    if ((e.key === "Enter" || e.key === " ") && e.target === dom.closeAd) return;
    if (e.key === "Escape") closeInterstitial();
    e.preventDefault();
    return;
  }
  const keys = app.state.keys;
  let control = "";
  if (e.target.tagName === "TEXTAREA") {
    if (e.key === "Enter" && (e.ctrlKey || e.metaKey)) control = keys.send;
    else if (e.key === "Escape") control = keys.back;
    else return;
  } else if (e.key === "Escape") {
    control = keys.back;
  } else if (e.key === "Enter") {
    if (e.target.closest && e.target.closest("button")) return;
    control = keys.primary;
  } else if (e.key === "Backspace") {
    control = keys.erase;
  } else if (e.key === "Delete") {
    control = keys.clear;
  } else {
    control = keys.typed[e.key] ?? "";
  }
  if (!control || !app.view.controls.has(control)) return;
  e.preventDefault();
  tap(control, false, true, e);
});

// ---- The platform's side of the page ------------------------------------------

// The outbox and its service's address, loaded once the first screen is
// out, or when a report is sent before.
function outbox() {
  if (!app.outbox) {
    const config = fetch("config.json")
      .then((r) => r.json())
      .catch(() => ({}));
    app.outbox = Promise.all([import("./report.js"), config]).then(([{ Outbox }, c]) => new Outbox(c));
  }
  return app.outbox;
}

const pageForCore = {
  onLog,
  screenOpened() {
    changed();
  },
  changed,
  wantFrame() {
    if (app.frameAsked) return;
    app.frameAsked = true;
    requestAnimationFrame(() => {
      app.frameAsked = false;
      if (app.observer) app.observer.frame();
      app.core.frame();
    });
  },
  keepScreenBefore() {
    app.beforeReport = picture(dom.screen);
  },
  share(text, mathml) {
    share(text, mathml, (line) => app.core.hostWarning(line));
  },
  sendReport(id, description) {
    const png = app.beforeReport || Promise.resolve(null);
    app.beforeReport = null;
    Promise.all([outbox(), png])
      .then(([o, blob]) => o.submit(description, blob))
      .catch(() => false)
      .then((sent) => app.core.reportDone(id, sent));
  },
};

const LEVELS = ["info", "warning", "error"];

function onLog(level, category, line) {
  app.log.push({ level: LEVELS[level] ?? "info", category, line });
  if (level === 2) app.errors.push(line);
  if (app.panel && category === "proporzioni.dev") {
    const item = document.createElement("li");
    item.textContent = line;
    app.panel.log.append(item);
  }
}

async function start() {
  addEventListener("resize", () => {
    app.windowSize = windowSize();
    if (!app.view) return;
    fit([...app.view.maths]);
    app.view.fittedFor = app.windowSize;
  });
  // The core started while the page's scripts loaded (boot.js).
  app.core = await started;
  if (app.developer) {
    app.panel = buildPanel(layout("Pannello_sviluppatore"));
    dom.panel.replaceChildren(app.panel.root);
    dom.panel.hidden = false;
  }
  app.place = new Place({
    core: app.core,
    back: (control) => tap(control, false, false, null),
    closeAd: closeInterstitial,
    state: () => [app.state, app.chrome],
  });
  attach(pageForCore);
  // A first start opens on a screen whose arrangement comes later.
  if (!arranged(app.core.screenName())) await loadArrangements();
  sync();
  runKeptTap();
  // The first screen is drawn: a message posted from the next animation
  // frame arrives once that frame is out, the app's first. Where the kept
  // menu showed first, the page's first frame was that one, which shell.js
  // marked.
  requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      if (performance.getEntriesByName("proporzioni-first-frame").length === 0) performance.mark("proporzioni-first-frame");
      performance.mark("proporzioni-ready");
      app.firstFrame = true;
      loadArrangements().then(warm);
      // Reports that could not go earlier go now, and once the page is online.
      const flush = () => outbox().then((o) => o.flush());
      addEventListener("online", flush);
      flush();
      watchUpdates({
        words: (key) => app.core.appText(key),
        keepPlace: () => app.place.keep(),
        say: sayNow,
      });
    };
    channel.port2.postMessage(0);
  });
}

// A tap on the kept menu before the app was up runs now, on the app's own
// menu, in the task that drew it: the last one only, as the student saw the
// menu stay put and tapped again (each tap run in turn would land the later
// ones on the screens the earlier opened, which the student never saw).
function runKeptTap() {
  const control = shell.taps.at(-1);
  shell.taps.length = 0;
  if (!control || !app.state || app.state.screen !== MENU || app.chrome.interstitialShown || !app.view.controls.has(control)) return;
  tap(control, false, false, null);
}

// For the script runner's probe: what a check from outside may read.
export const page = { dom, layout, outbox };

start();
