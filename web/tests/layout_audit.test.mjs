// Every screen of the tour at a phone, a small phone, a landscape phone and
// a tablet, in the four languages and both palettes, held to the app's
// layout rules: no text cut, no two controls overlapping, every control
// reachable inside the window and never under the banner, at least 48 px
// each way, named in words, and every text at 4.5 : 1 or more against what
// it is drawn on.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { ROOT } from "../tools/driver.mjs";
import { withApp, skipWeb } from "./helpers.mjs";

const SIZES = [
  [390, 844],
  [360, 640],
  [844, 390],
  [1024, 1366],
];
const LANGUAGES = [
  ["it-IT", "italiano"],
  ["en-US", "english"],
  ["es-ES", "espanol"],
  ["fr-FR", "francais"],
];

// The phone app's tour, without its pictures, choosing the language under test.
function tour(language) {
  return readFileSync(path.join(ROOT, "tests/app/data/tour.txt"), "utf8")
    .split("\n")
    .map((l) => l.trim())
    .filter((l) => l !== "" && !l.startsWith("#") && !l.startsWith("shot"))
    .map((l) => (l === "tap italiano" ? "tap " + language : l));
}

// Runs in the page: the faults of the shown screen.
function audit() {
  const faults = [];
  const p = window.__proporzioni;
  const screen = document.getElementById("screen");
  const banner = document.getElementById("banner");
  const view = p.view();
  const where = (name) => `${view.layout.name}/${name}`;
  const parse = (c) => {
    const m = c.match(/[\d.]+/g).map(Number);
    return { r: m[0], g: m[1], b: m[2], a: m.length > 3 ? m[3] : 1 };
  };
  const lum = ({ r, g, b }) => {
    const f = (v) => ((v /= 255) <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4);
    return 0.2126 * f(r) + 0.7152 * f(g) + 0.0722 * f(b);
  };
  const over = (top, under) => ({ r: top.r * top.a + under.r * (1 - top.a), g: top.g * top.a + under.g * (1 - top.a), b: top.b * top.a + under.b * (1 - top.a), a: 1 });
  const background = (e) => {
    const layers = [];
    for (let a = e; a; a = a.parentElement) {
      const c = parse(getComputedStyle(a).backgroundColor);
      if (c.a > 0) layers.push(c);
      if (c.a === 1) break;
    }
    let c = { r: 255, g: 255, b: 255, a: 1 };
    for (const l of layers.reverse()) c = over(l, c);
    return c;
  };
  const contrast = (e) => {
    const fg = parse(getComputedStyle(e).color);
    const bg = background(e);
    const [l1, l2] = [lum(over(fg, bg)), lum(bg)].sort((a, b) => b - a);
    return (l1 + 0.05) / (l2 + 0.05);
  };
  const shown = (e) => e && e.checkVisibility({ visibilityProperty: true });
  const d = p.dump();
  for (const [name, part] of Object.entries(d.parts)) if (part.visible && part.clipped) faults.push(`${where(name)} is cut`);
  const controls = [...view.controls.entries()].filter(([, e]) => shown(e));
  const boxes = [];
  for (const [name, e] of controls) {
    e.scrollIntoView({ block: "nearest" });
    const r = e.getBoundingClientRect();
    if (r.width < 48 - 0.5 || r.height < 48 - 0.5) faults.push(`${where(name)} is ${r.width.toFixed(0)} x ${r.height.toFixed(0)}`);
    if (r.left < -0.5 || r.top < -0.5 || r.right > innerWidth + 0.5 || r.bottom > innerHeight + 0.5) faults.push(`${where(name)} is outside the window`);
    if (shown(banner) && r.bottom > banner.getBoundingClientRect().top + 0.5) faults.push(`${where(name)} is under the banner`);
    const label = e.getAttribute("aria-label") || "";
    if (!/[\p{L}\p{N}]/u.test(label)) faults.push(`${where(name)} is named "${label}"`);
    // In the coordinates of the screen's content, unscrolled. A header that
    // stays in place (sticky) is taken where it stands with nothing
    // scrolled: content scrolled under it is covered, not overlapping.
    const sticky = (() => {
      for (let a = e; a && a !== screen; a = a.parentElement) if (getComputedStyle(a).position === "sticky") return true;
      return false;
    })();
    if (sticky) {
      const kept = screen.scrollTop;
      screen.scrollTop = 0;
      const s = e.getBoundingClientRect();
      screen.scrollTop = kept;
      boxes.push([name, s.left, s.top, s.right, s.bottom]);
    } else {
      boxes.push([name, r.left, r.top + screen.scrollTop, r.right, r.bottom + screen.scrollTop]);
    }
  }
  for (let i = 0; i < boxes.length; i++)
    for (let j = i + 1; j < boxes.length; j++) {
      const [a, b] = [boxes[i], boxes[j]];
      if (a[1] < b[3] - 0.5 && b[1] < a[3] - 0.5 && a[2] < b[4] - 0.5 && b[2] < a[4] - 0.5) faults.push(`${where(a[0])} overlaps ${b[0]}`);
    }
  // Text: every element that holds text of its own.
  for (const e of screen.querySelectorAll("*")) {
    if (!shown(e) || e.closest("[aria-hidden=true]")) continue;
    const own = [...e.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim() !== "");
    if (!own) continue;
    const ratio = contrast(e);
    if (ratio < 4.5) faults.push(`${view.layout.name}: "${e.textContent.trim().slice(0, 30)}" has contrast ${ratio.toFixed(2)}`);
  }
  screen.scrollTop = 0;
  return faults;
}

for (const [width, height] of SIZES) {
  for (const [lang, language] of LANGUAGES) {
    test(`every screen at ${width} x ${height} in ${lang}, light and dark`, { skip: skipWeb }, () =>
      withApp({ size: [width, height], lang }, async (app) => {
        const faults = new Set();
        const check = async () => {
          for (const scheme of ["light", "dark"]) {
            await app.theme(scheme);
            await app.settle();
            for (const f of await app.page.evaluate(audit)) faults.add(`${scheme}: ${f}`);
          }
          await app.theme("light");
        };
        let screens = 0;
        for (const line of tour(language)) {
          const [command, arg] = line.split(/\s+(.*)/);
          if (command === "tap") await app.tap(arg);
          else if (command === "wait") await app.wait();
          else if (command === "dump") {
            await check();
            screens++;
          }
          await app.settle();
        }
        assert.ok(screens >= 20, `the tour checked ${screens} screens`);
        assert.deepEqual([...faults], []);
      }));
  }
}
