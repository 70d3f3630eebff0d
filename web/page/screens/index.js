// Every screen's arrangement by the screen's name, and the developer
// panel's. The menus' arrangements come with the page (it opens on the main
// menu); the others load once the first screen is out, or when a screen
// that needs them opens first.
import { View, h } from "../view.js";
import { MENUS } from "./menus.js";

const ARRANGEMENTS = { ...MENUS };
let others = null;
let complete = false;

// Loads the arrangements that do not come with the page; resolves once
// every screen has its own.
export function loadArrangements() {
  others ??= Promise.all([import("./boards.js"), import("./results.js"), import("./settings.js"), import("./history.js")]).then((modules) => {
    for (const m of modules) Object.assign(ARRANGEMENTS, m.ARRANGEMENTS);
    complete = true;
  });
  return others;
}

// Whether every arrangement has loaded: a screen without one then has none.
export function allArranged() {
  return complete;
}

// Whether the screen `name` can be built now.
export function arranged(name) {
  return Object.hasOwn(ARRANGEMENTS, name);
}

// The screens this page arranges, by name, as far as they are loaded.
export function screens() {
  return Object.keys(ARRANGEMENTS);
}

// Builds a screen from its layout; `view.root` is what goes into the page.
// A screen without an arrangement is a fault of the page: it throws.
export function buildScreen(layout) {
  const arrange = ARRANGEMENTS[layout.name];
  if (!arrange) throw new Error(`no arrangement for the screen ${layout.name}`);
  const v = new View(layout);
  v.root = arrange(v);
  v.root.dataset.screen = layout.name;
  return v;
}

// The developer panel: the self-test and its log. The store screenshot
// tool is the phone app's.
export function buildPanel(layout) {
  const v = new View(layout);
  const log = h("ol", { class: "dev-log", "aria-live": "polite" });
  v.log = log;
  const summary = h("summary", {});
  v.painters.push((s) => {
    const name = s.names.panel ?? "";
    if (summary.textContent !== name) summary.textContent = name;
  });
  v.root = h("details", { class: "dev-panel", open: true }, summary, h("div", { class: "dev-row" }, v.button("testa", "secondary")), log);
  return v;
}
