// What a check from outside reads of the page, in the phone app's dump
// format: the shown screen's parts and controls with their text, whether
// they are shown, their rectangles in the window (CSS px), whether a text is
// cut, each control's accessible name, the last tap's time to its frame, and
// the chrome (the banner's rectangle, whether the interstitial shows).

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

export function dump({ view, state, layout, tapMs }) {
  const screen = document.getElementById("screen");
  const parts = {};
  for (const p of layout.parts) {
    const e = view.parts.get(p.name) || null;
    const part = {};
    if (p.kind === "label") {
      part.clipped = !!e && shown(e) && clipped(e, screen);
      part.rect = e ? rect(e) : null;
      part.text = state.parts.labels[p.name] ?? "";
      part.visible = shown(e);
    } else {
      part.clipped = false;
      part.rect = e ? rect(e) : null;
      part.visible = shown(e);
    }
    parts[p.name] = part;
  }
  const controls = {};
  for (const c of layout.controls) {
    const e = view.controls.get(c.name) || null;
    controls[c.name] = {
      name: e ? e.getAttribute("aria-label") || e.textContent.trim() : "",
      rect: e ? rect(e) : null,
      visible: shown(e),
    };
  }
  const banner = document.getElementById("banner");
  return {
    chrome: { banner: shown(banner) ? rect(banner) : null, interstitial: state.interstitial },
    controls: sorted(controls),
    parts: sorted(parts),
    screen: state.screen,
    tap_ms: tapMs,
    window: [innerWidth, innerHeight],
  };
}

// The element of a control by name: the shown screen's, else the panel's,
// else the interstitial's close control.
export function controlElement(view, panel, name) {
  if (view && view.controls.has(name)) return view.controls.get(name);
  if (panel && panel.controls.has(name)) return panel.controls.get(name);
  if (name === "chiudi_annuncio") return document.querySelector("[data-control=chiudi_annuncio]");
  return null;
}
