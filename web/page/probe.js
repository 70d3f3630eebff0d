// What the script runner reads of the page, in the phone app's dump format:
// the shown screen's parts and controls with their text, whether they are
// shown, their rectangles in the window (CSS px), whether a text is cut,
// each control's accessible name, the last tap's time to its frame, the
// chrome (the banner's rectangle, whether the interstitial shows), the
// screen's state as the page drew it, and the faults logged since the last
// dump. Only the runner loads this module (web/tools/driver.mjs); a
// student's page never does.
import { app, page } from "./app.js";

function rect(e) {
  const r = e.getBoundingClientRect();
  const round = (n) => Math.round(n * 100) / 100;
  return [round(r.left), round(r.top), round(r.width), round(r.height)];
}

function shown(e) {
  return !!e && e.isConnected && e.checkVisibility({ visibilityProperty: true });
}

// A box that hides what does not fit in it.
function hides(e) {
  const s = getComputedStyle(e);
  return s.overflowX !== "visible" || s.overflowY !== "visible";
}

// Cut: the text is larger than its own box where that box hides the rest,
// or reaches past a box around it that hides what does not fit, or past
// the window's sides (the screen's own scrolling aside).
function clipped(e, screen) {
  if (hides(e) && (e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1)) return true;
  const r = e.getBoundingClientRect();
  if (r.left < -1 || r.right > innerWidth + 1) return true;
  for (let a = e.parentElement; a && a !== screen && a !== document.body; a = a.parentElement) {
    if (!hides(a)) continue;
    if (a.scrollWidth > a.clientWidth + 1) return true;
    const c = a.getBoundingClientRect();
    if (r.left < c.left - 1 || r.right > c.right + 1 || r.top < c.top - 1 || r.bottom > c.bottom + 1) return true;
  }
  return false;
}

function sorted(object) {
  return Object.fromEntries(Object.entries(object).sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0)));
}

const probe = {
  // The last control a tap or a key reached, and the times of the last
  // tap that ran one: from its event reaching the page, and from the
  // event's own time stamp, to the first frame after it.
  lastTapped: "",
  pressAt: null,
  inputAt: null,
  tapMs: null,
  inputMs: null,
  frames: 0,
  log: app.log,
  errorsDumped: 0,
};

Object.defineProperty(probe, "ready", { get: () => app.firstFrame });

function measure(event) {
  const start = performance.now();
  probe.pressAt = start;
  probe.inputAt = event.timeStamp;
  probe.tapMs = null;
  probe.inputMs = null;
  requestAnimationFrame(() => {
    // A message posted from the frame callback arrives once the frame is out.
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      const now = performance.now();
      probe.tapMs = now - start;
      probe.inputMs = now - event.timeStamp;
    };
    channel.port2.postMessage(0);
  });
}

app.observer = {
  tapping(control, event) {
    probe.lastTapped = control;
    if (event) measure(event);
  },
  frame() {
    probe.frames++;
  },
};

probe.dump = () => {
  const view = app.view;
  const state = app.state;
  const screen = document.getElementById("screen");
  const parts = {};
  for (const p of view.layout.parts) {
    const e = view.parts.get(p.name) || null;
    const part = {};
    if (p.kind === "label") {
      part.clipped = !!e && shown(e) && clipped(e, screen);
      part.rect = e ? rect(e) : null;
      part.text = state.parts[p.name]?.text ?? "";
      part.visible = shown(e);
    } else {
      part.clipped = false;
      part.rect = e ? rect(e) : null;
      part.visible = shown(e);
    }
    parts[p.name] = part;
  }
  const controls = {};
  for (const c of view.layout.controls) {
    const e = view.controls.get(c.name) || null;
    controls[c.name] = {
      name: e ? e.getAttribute("aria-label") || e.textContent.trim() : "",
      rect: e ? rect(e) : null,
      visible: shown(e),
    };
  }
  const errors = app.errors.slice(probe.errorsDumped);
  probe.errorsDumped = app.errors.length;
  const banner = document.getElementById("banner");
  const extras = JSON.parse(app.core.dumpExtras());
  return {
    chrome: { banner: shown(banner) ? rect(banner) : null, interstitial: app.chrome.interstitialShown },
    controls: sorted(controls),
    errors,
    ...(extras.history ? { history: extras.history } : {}),
    parts: sorted(parts),
    screen: state.screen,
    shared: extras.shared,
    state,
    tap_ms: probe.tapMs,
    window: [innerWidth, innerHeight],
  };
};

// The element of a control by name: the shown screen's, else the panel's,
// else the interstitial's close control.
function controlElement(name) {
  if (app.view && app.view.controls.has(name)) return app.view.controls.get(name);
  if (app.panel && app.panel.controls.has(name)) return app.panel.controls.get(name);
  if (name === "chiudi_annuncio") return page.dom.closeAd;
  return null;
}

// Where a tap on the control would land, scrolled into view as a student
// scrolls to a control below the fold; null when there is no such control.
probe.locate = (name) => {
  const e = controlElement(name);
  if (!e) return null;
  const visible = e.checkVisibility({ visibilityProperty: true });
  if (visible) e.scrollIntoView({ block: "nearest", inline: "nearest" });
  const r = e.getBoundingClientRect();
  return { visible: visible && r.width > 0 && r.height > 0 && !e.disabled, x: r.left + r.width / 2, y: r.top + r.height / 2 };
};
probe.view = () => app.view;
// The module's memory and the page's script heap, for the memory budget.
probe.memory = () => ({ wasm: app.core ? app.core.HEAPU8.buffer.byteLength : 0, heap: performance.memory ? performance.memory.usedJSHeapSize : 0 });
probe.shownControls = () => [...app.view.controls.entries()].filter(([, e]) => e.checkVisibility()).map(([n]) => n);
probe.screen = () => (app.core ? app.core.screenName() : "");
probe.idle = async () => app.core !== null && app.core.idle() && !(await page.outbox()).busy && !app.dirty && !app.frameAsked;
probe.outbox = async () => (await (await page.outbox()).pending()).map((r) => r.description);

window.__proporzioni = probe;
