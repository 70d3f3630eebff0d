// Every screen's arrangement by the screen's name, and the developer panel's.
import { View, h } from "../view.js";
import { MENUS } from "./menus.js";
import { BOARDS } from "./boards.js";
import { RESULTS } from "./results.js";
import { SETTINGS } from "./settings.js";

const ARRANGEMENTS = { ...MENUS, ...BOARDS, ...RESULTS, ...SETTINGS };

// The screens this page arranges, by name.
export const SCREENS = Object.keys(ARRANGEMENTS);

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
