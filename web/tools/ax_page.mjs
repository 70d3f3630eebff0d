// What a student with low vision or a zoomed browser meets, measured in the
// page: where the element behind an accessibility node is drawn and whether
// a touch at its centre reaches it, every drawn text held to its boxes and
// the window, and the contrast of every drawn text against what it is drawn
// on. The functions below run inside the page (they are sent as source), so
// each one is whole by itself.

// Runs `fn(nodes, arg)` in the page on the DOM nodes behind the backend ids
// (null for a node that is gone) and returns what it returns.
export async function inPage(cdp, backendIds, fn, arg = null) {
  const group = "a11y-walk";
  const { result: win } = await cdp.send("Runtime.evaluate", { expression: "window", objectGroup: group });
  const args = [];
  for (const id of backendIds) {
    try {
      const { object } = await cdp.send("DOM.resolveNode", { backendNodeId: id, objectGroup: group });
      args.push({ objectId: object.objectId });
    } catch {
      args.push({ value: null });
    }
  }
  try {
    const { result, exceptionDetails } = await cdp.send("Runtime.callFunctionOn", {
      objectId: win.objectId,
      functionDeclaration: `function (...a) { const arg = a.pop() ?? undefined; return (${fn.toString()})(a, arg); }`,
      arguments: [...args, { value: arg }],
      returnByValue: true,
      awaitPromise: true,
    });
    if (exceptionDetails) throw new Error(`in the page: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
    return result.value;
  } finally {
    await cdp.send("Runtime.releaseObjectGroup", { objectGroup: group });
  }
}

// Where each element is and whether it is reached: its rectangle (CSS px,
// in the window), whether all of it lies in the window, and what a touch at
// its centre lands on when that is not the element itself.
export function places(nodes) {
  const describe = (e) => {
    if (!e) return "nothing";
    const name = e.getAttribute("aria-label") || (e.textContent || "").trim().slice(0, 30);
    return `${e.tagName.toLowerCase()}${name ? ` "${name}"` : ""}`;
  };
  return nodes.map((e) => {
    if (!e || !e.isConnected || e.nodeType !== 1) return null;
    const r = e.getBoundingClientRect();
    const rect = [r.left, r.top, r.width, r.height].map((v) => Math.round(v));
    const T = 1;
    const inWindow = r.left >= -T && r.top >= -T && r.right <= innerWidth + T && r.bottom <= innerHeight + T;
    const cx = r.left + r.width / 2;
    const cy = r.top + r.height / 2;
    const hit = cx >= 0 && cy >= 0 && cx < innerWidth && cy < innerHeight ? document.elementFromPoint(cx, cy) : null;
    const reached = !!hit && (hit === e || e.contains(hit));
    return { rect, inWindow, reached, hit: reached ? "" : describe(hit), window: [innerWidth, innerHeight] };
  });
}

// Every drawn text of the document held to what shows it whole: inside
// every box that hides what does not fit (a box that scrolls may hold it
// below the fold, never to the side), inside the box it is drawn in (a
// button, a card: the nearest with a background or a border), inside the
// window's sides, not elided, and not under another element once scrolled
// to. Returns one fault a text, at most `limit`.
export function cutTexts(_nodes, { limit = 40 } = {}) {
  const T = 1.5;
  const faults = [];
  const scrolled = [];
  const remember = (e) => {
    if (e && !scrolled.some(([s]) => s === e)) scrolled.push([e, e.scrollLeft, e.scrollTop]);
  };
  const transparent = (c) => /^rgba\(.*,\s*0\)$/.test(c) || c === "transparent";
  const drawsBox = (e, s) => {
    if (e.tagName === "BUTTON" || e.tagName === "TEXTAREA" || e.tagName === "INPUT") return true;
    if (!transparent(s.backgroundColor) || s.backgroundImage !== "none") return true;
    return ["Top", "Right", "Bottom", "Left"].some((side) => parseFloat(s[`border${side}Width`]) > 0 && s[`border${side}Style`] !== "none" && !transparent(s[`border${side}Color`]));
  };
  const where = (e) => {
    const name = e.getAttribute("aria-label") || "";
    const r = e.getBoundingClientRect();
    return `${e.tagName.toLowerCase()}${name ? ` "${name}"` : ""} at ${Math.round(r.left)},${Math.round(r.top)} ${Math.round(r.width)} x ${Math.round(r.height)}`;
  };
  // Where a text's ink is: its line boxes across, and from the top of its
  // glyphs to their bottom down (a line box is the font's whole height, far
  // taller than its letters in a maths font).
  const measure = document.createElement("canvas").getContext("2d");
  const ink = (t, e) => {
    const range = document.createRange();
    range.selectNodeContents(t);
    const rects = [...range.getClientRects()].filter((x) => x.width > 0 && x.height > 0);
    if (rects.length === 0) return null;
    const s = getComputedStyle(e);
    measure.font = `${s.fontStyle} ${s.fontWeight} ${s.fontSize} ${s.fontFamily}`;
    const m = measure.measureText(t.textContent.trim());
    const above = m.fontBoundingBoxAscent - m.actualBoundingBoxAscent;
    const below = m.fontBoundingBoxAscent + m.actualBoundingBoxDescent;
    const inked = Number.isFinite(above) && Number.isFinite(below) && below > above;
    return {
      left: Math.min(...rects.map((x) => x.left)),
      top: Math.min(...rects.map((x) => (inked ? x.top + above : x.top))),
      right: Math.max(...rects.map((x) => x.right)),
      bottom: Math.max(...rects.map((x) => (inked ? Math.min(x.bottom, x.top + below) : x.bottom))),
    };
  };
  // Inert content (under the interstitial) is not there to be read.
  const inert = (e) => {
    for (let a = e; a; a = a.parentElement) if (a.inert) return true;
    return false;
  };
  // Text kept for a screen reader alone (a live region clipped to nothing,
  // the usual visually hidden box) is never drawn, so it cannot be cut.
  const unseen = (e) => {
    for (let a = e; a; a = a.parentElement) {
      const b = a.getBoundingClientRect();
      if (getComputedStyle(a).clipPath === "inset(50%)" && b.width <= 1 && b.height <= 1) return true;
    }
    return false;
  };
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let t = walker.nextNode(); t && faults.length < limit; t = walker.nextNode()) {
    const words = t.textContent.trim();
    const e = t.parentElement;
    if (words === "" || !e || inert(e) || unseen(e) || !e.checkVisibility({ visibilityProperty: true, opacityProperty: true, contentVisibilityAuto: true })) continue;
    for (let a = e; a; a = a.parentElement) remember(a);
    remember(document.scrollingElement);
    e.scrollIntoView({ block: "nearest", inline: "nearest" });
    const r = ink(t, e);
    if (r === null) continue;
    const text = JSON.stringify(words.length > 30 ? words.slice(0, 30) + "…" : words);
    const fault = (why) => faults.push(`${text} ${why}`);
    const s = getComputedStyle(e);
    if (s.textOverflow === "ellipsis" && e.scrollWidth > e.clientWidth + 1) {
      fault(`is elided in ${where(e)}`);
      continue;
    }
    if (r.left < -T || r.right > innerWidth + T) {
      fault(`runs past the window's side (${Math.round(r.left)} to ${Math.round(r.right)} of ${innerWidth})`);
      continue;
    }
    let cut = "";
    let box = null;
    let room = Infinity; // the height its scrollers can show at once
    let shown = null; // where its nearest scroller shows it
    for (let a = e; a && a !== document.documentElement && !cut; a = a.parentElement) {
      const as = getComputedStyle(a);
      const b = a.getBoundingClientRect();
      const inner = { left: b.left + a.clientLeft, top: b.top + a.clientTop, right: b.left + a.clientLeft + a.clientWidth, bottom: b.top + a.clientTop + a.clientHeight };
      if (as.overflowX !== "visible" && (r.left < inner.left - T || r.right > inner.right + T)) cut = `is cut at the side of ${where(a)}`;
      const scrolls = as.overflowY === "auto" || as.overflowY === "scroll";
      // A scroller's padding for what scrolls into view is the room a
      // header that stays in place covers: a text taller than the rest is
      // read by scrolling through it, as one taller than the scroller is.
      const covered = scrolls ? parseFloat(as.scrollPaddingTop) || 0 : 0;
      const fits = r.bottom - r.top <= inner.bottom - inner.top - covered + T;
      if (scrolls) room = Math.min(room, inner.bottom - inner.top - covered + T);
      if (scrolls && !shown) shown = { top: inner.top + covered, bottom: inner.bottom };
      if (!cut && as.overflowY !== "visible" && (!scrolls || fits) && (r.top < inner.top - T || r.bottom > inner.bottom + T)) cut = scrolls ? `cannot be scrolled into ${where(a)}` : `is cut by ${where(a)}`;
      if (!box && a !== document.body && drawsBox(a, as)) box = a;
    }
    if (cut) {
      fault(cut);
      continue;
    }
    if (box) {
      const b = box.getBoundingClientRect();
      if (r.left < b.left - T || r.right > b.right + T || r.top < b.top - T || r.bottom > b.bottom + T) {
        const by = Math.round(Math.max(b.left - r.left, r.right - b.right, b.top - r.top, r.bottom - b.bottom));
        fault(`overflows ${where(box)} by ${by} px`);
        continue;
      }
    }
    if (r.bottom - r.top <= Math.min(innerHeight, room) && (r.top < -T || r.bottom > innerHeight + T)) {
      fault(`cannot be scrolled into the window (at y = ${Math.round(r.top)} of ${innerHeight})`);
      continue;
    }
    const cx = Math.min(Math.max((r.left + r.right) / 2, 0), innerWidth - 1);
    // A text taller than its scroller shows at once is looked at in the
    // part of it that shows.
    const top = shown && r.bottom - r.top > room ? Math.max(r.top, shown.top) : r.top;
    const bottom = shown && r.bottom - r.top > room ? Math.min(r.bottom, shown.bottom) : r.bottom;
    const cy = Math.min(Math.max((top + bottom) / 2, 0), innerHeight - 1);
    const hit = document.elementFromPoint(cx, cy);
    // Covered: by an element whose own box is over the text's middle (a
    // glyph of a tall font reaching up over a line above it hit-tests there
    // too, but covers nothing).
    const over = hit && hit.getBoundingClientRect();
    const covers = over && cx >= over.left - 0.5 && cx <= over.right + 0.5 && cy >= over.top - 0.5 && cy <= over.bottom + 0.5;
    if (covers && !(hit === e || e.contains(hit) || hit.contains(e))) fault(`is under ${where(hit)}`);
  }
  for (const [e, left, top] of scrolled.reverse()) {
    e.scrollLeft = left;
    e.scrollTop = top;
  }
  return faults;
}

// The contrast of every drawn text against what it is drawn on: its colour
// (with the opacity of what holds it) over the layers of background behind
// it, the worst stop of a gradient counting; 4.5 : 1 for text, 3 : 1 for
// large text (24 px, or 18.66 px bold). Text of a control that cannot be
// used is exempt, as is text over a picture (not judged).
export function lowContrast(_nodes) {
  const canvas = new OffscreenCanvas(1, 1);
  const g = canvas.getContext("2d", { willReadFrequently: true });
  const parse = (css) => {
    g.clearRect(0, 0, 1, 1);
    g.fillStyle = "rgba(0, 0, 0, 0)";
    g.fillStyle = css;
    g.fillRect(0, 0, 1, 1);
    const [r, gr, b, a] = g.getImageData(0, 0, 1, 1).data;
    return { r, g: gr, b, a: a / 255 };
  };
  const over = (top, under) => ({ r: top.r * top.a + under.r * (1 - top.a), g: top.g * top.a + under.g * (1 - top.a), b: top.b * top.a + under.b * (1 - top.a), a: 1 });
  const lum = ({ r, g: gg, b }) => {
    const f = (v) => ((v /= 255) <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4);
    return 0.2126 * f(r) + 0.7152 * f(gg) + 0.0722 * f(b);
  };
  const ratio = (a, b) => {
    const [hi, lo] = [lum(a), lum(b)].sort((x, y) => y - x);
    return (hi + 0.05) / (lo + 0.05);
  };
  const hex = ({ r, g: gg, b }) => "#" + [r, gg, b].map((v) => Math.round(v).toString(16).padStart(2, "0")).join("");
  const COLOUR = /(?:rgba?|hsla?|hwb|lab|lch|oklab|oklch|color)\([^()]*\)|#[0-9a-f]{3,8}\b/gi;
  const s0 = (e) => getComputedStyle(e);
  const out = [];
  const seen = new Set();
  // Text kept for a screen reader alone (a live region clipped to nothing,
  // the usual visually hidden box) is never drawn, so it cannot be cut.
  const unseen = (e) => {
    for (let a = e; a; a = a.parentElement) {
      const b = a.getBoundingClientRect();
      if (getComputedStyle(a).clipPath === "inset(50%)" && b.width <= 1 && b.height <= 1) return true;
    }
    return false;
  };
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let t = walker.nextNode(); t; t = walker.nextNode()) {
    const words = t.textContent.trim();
    const e = t.parentElement;
    if (words === "" || !e || !e.checkVisibility({ visibilityProperty: true, opacityProperty: true, contentVisibilityAuto: true })) continue;
    const range = document.createRange();
    range.selectNodeContents(t);
    const box = range.getBoundingClientRect();
    if (box.width === 0 || box.height === 0) continue;
    // Text under something else (the interstitial's scrim) is not seen.
    const cx = box.left + box.width / 2;
    const cy = box.top + box.height / 2;
    if (cx >= 0 && cy >= 0 && cx < innerWidth && cy < innerHeight) {
      const hit = document.elementFromPoint(cx, cy);
      if (hit && !(hit === e || e.contains(hit) || hit.contains(e)) && s0(e).pointerEvents !== "none") continue;
    }
    let unusable = false;
    for (let a = e; a; a = a.parentElement) if (a.disabled === true || a.getAttribute("aria-disabled") === "true") unusable = true;
    if (unusable) continue;
    const s = getComputedStyle(e);
    const fg = parse(s.color);
    // The layers behind, nearest first, down to the first opaque one;
    // opacity on the way fades the text into what is behind it.
    let fade = 1;
    const layers = [];
    let picture = false;
    for (let a = e; a; a = a.parentElement) {
      const as = getComputedStyle(a);
      fade *= parseFloat(as.opacity);
      const image = as.backgroundImage;
      if (image !== "none") {
        if (/url\(/.test(image)) picture = true;
        const stops = (image.match(COLOUR) || []).map(parse);
        if (stops.length) layers.push({ stops });
      }
      const c = parse(as.backgroundColor);
      if (c.a > 0) layers.push({ stops: [c] });
      if (c.a === 1) break;
    }
    if (picture) continue;
    // Every combination of gradient stops is a background the text may sit on.
    let backs = [{ r: 255, g: 255, b: 255, a: 1 }];
    for (const layer of layers.reverse()) backs = backs.flatMap((under) => layer.stops.map((stop) => over(stop, under)));
    const size = parseFloat(s.fontSize);
    const large = size >= 24 || (size >= 18.66 && parseInt(s.fontWeight, 10) >= 700);
    const need = large ? 3 : 4.5;
    let worst = null;
    for (const bg of backs) {
      const ink = over({ ...fg, a: fg.a * fade }, bg);
      const r = ratio(ink, bg);
      if (!worst || r < worst.ratio) worst = { ratio: r, fg: hex(ink), bg: hex(bg) };
    }
    const key = `${words}|${worst.fg}|${worst.bg}`;
    if (worst.ratio < need && !seen.has(key)) {
      seen.add(key);
      out.push({ text: words.length > 30 ? words.slice(0, 30) + "…" : words, ratio: Math.floor(worst.ratio * 100) / 100, need, fg: worst.fg, bg: worst.bg });
    }
  }
  return out;
}
