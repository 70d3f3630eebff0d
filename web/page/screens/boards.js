// The boards (the two solvers and the checker, with its verdict) and the
// keypad that fills their slots.
import { h, tidy, setAttr, figure } from "../view.js";
import { isMaths } from "../math.js";
import { page, optionalMath } from "./common.js";
import { beside } from "./sharing.js";

// The board a : b = c : d, each slot a button showing its value as maths,
// or its letter, faint, while the state has it empty.
function board(v) {
  const slots = ["slot_a", "slot_b", "slot_c", "slot_d"].map((c) => v.control(c));
  const signs = ["separatore_1", "separatore_2", "separatore_3"];
  const row = h("div", { class: "board", role: "group" });
  v.painters.push((s) => setAttr(row, "aria-label", s.names.board ?? ""));
  slots.forEach((decl, i) => {
    const b = h("button", { type: "button", class: "slot", "data-control": decl.name });
    const value = h("span", { class: "slot-value", "data-part": decl.caption });
    v.parts.set(decl.caption, value);
    b.append(value);
    v.controls.set(decl.name, b);
    let last = null;
    v.painters.push((s) => {
      const slot = s.slots[decl.name];
      const part = s.parts[decl.caption];
      if (!slot || !part) return;
      const key = part.text + "\u0000" + slot.words + "\u0000" + slot.pressable;
      if (key === last) return;
      last = key;
      b.classList.toggle("unknown", slot.fill === "unknown");
      b.classList.toggle("empty", slot.fill === "empty");
      // A long value is drawn smaller, whole.
      const length = part.text.trim().length;
      b.classList.toggle("long", length > 5 && length <= 9);
      b.classList.toggle("longer", length > 9);
      if (slot.fill === "empty") {
        // A textbook's blank: the slot's letter, in the maths type.
        value.replaceChildren(h("span", { class: "slot-letter", "aria-hidden": "true" }, figure({ kind: "identifier", text: slot.letter }, false)));
      } else {
        const tree = part.maths?.tree;
        value.replaceChildren(tree && isMaths(tree) ? figure(tree, false) : tidy(part.text));
        // Smaller still where even that does not fit: whole, never cut.
        v.fitters.push(value);
      }
      b.setAttribute("aria-label", slot.words);
      // A slot holding the x opens no keypad: read as a slot that cannot be
      // pressed, and left out of
      // the Tab chain as a control that is unavailable.
      if (slot.pressable === false) b.setAttribute("aria-disabled", "true");
      else b.removeAttribute("aria-disabled");
      b.tabIndex = slot.pressable === false ? -1 : 0;
    });
    row.append(b);
    if (i < 3) {
      const sign = v.label(signs[i], "span", "sign");
      sign.setAttribute("aria-hidden", "true");
      row.append(sign);
    }
  });
  return row;
}

// The verdict under the checker, as the state reads it: the proportion,
// then the verdict's sentence with a colour and an icon, which stands for
// the sentence's closing mark.
function verdict(v, name) {
  const box = h("div", { class: "verdict", "data-part": name });
  v.parts.set(name, box);
  let last = null;
  v.painters.push((s) => {
    const shown = s.verdict && s.verdict.part === name ? s.verdict : null;
    const key = shown ? JSON.stringify(shown) : "";
    if (key === last) return;
    last = key;
    box.replaceChildren();
    box.className = "verdict";
    box.removeAttribute("role");
    box.removeAttribute("aria-label");
    if (!shown) return;
    const icon = { correct: "✓", wrong: "✗", impossible: "!" }[shown.kind] ?? "";
    if (shown.kind) box.classList.add(shown.kind);
    box.append(
      h("div", { class: "verdict-proportion" }, ...shown.formulas.map((f) => figure(f))),
      h("div", { class: "verdict-line" }, h("span", { class: "verdict-icon", "aria-hidden": "true" }, icon), h("span", { class: "verdict-text" }, tidy(shown.sentence)))
    );
    // Read whole, in the state's words: the proportion's signs and the
    // icon are drawn, not read.
    box.setAttribute("role", "img");
    box.setAttribute("aria-label", shown.words);
  });
  return box;
}

// A board screen: its instructions, the board with what goes under it in
// the middle, and its one action (in its layout group) in thumb reach.
function boardPage(v, under, group, primary, shareGroup) {
  const action = v.group(group, "div", { class: "stack bottom" }, v.button(primary, "primary big"));
  return page(
    v,
    "titolo",
    "solver",
    v.label("istruzioni", "p", "muted center"),
    h("div", { class: "spacer" }),
    h("div", { class: "card board-card" }, board(v)),
    under,
    h("div", { class: "spacer" }),
    shareGroup ? h("div", { class: "stack bottom" }, beside(v, action, shareGroup)) : action
  );
}

function solver(v) {
  const xControls = v.has("posiziona_x")
    ? h(
        "div",
        { class: "x-controls" },
        v.group("Posiziona_x", "div", { class: "stack" }, v.button("posiziona_x", "secondary")),
        v.group("Pulsanti_x", "div", { class: "x-grid" }, ...v.grouped("Pulsanti_x").map((c) => v.button(c, "secondary")))
      )
    : h("div", { class: "x-controls" }, v.button("inverti", "secondary"));
  return boardPage(v, xControls, "risolutore", "calcola");
}

// The verdict and the cross products it rests on, in one room kept while
// there is none, so nothing moves when they come; the share control beside
// VERIFICA once there is a verdict to share.
function checker(v) {
  const under = h("div", { class: "verdict-room" }, verdict(v, "Risultato"), optionalMath(v, "Prodotti", "products"));
  return boardPage(v, under, "verificatore", "verifica", "Condivisione");
}

function keypad(v) {
  const display = v.label("Valore_schermo", "output", "display");
  // A long value is drawn smaller to fit the display, whole, never cut.
  let shownText = null;
  v.painters.push((s) => {
    const t = s.parts.Valore_schermo?.text ?? "";
    if (t === shownText) return;
    shownText = t;
    v.fitters.push(display);
  });
  // Heard through the page's announcements, only under a pressed key.
  display.setAttribute("aria-live", "off");
  v.focusable("Valore_schermo", display);
  v.painters.push((s) => setAttr(display, "aria-label", s.parts.Valore_schermo?.words ?? ""));
  return page(
    v,
    "titolo",
    "keypad",
    h(
      "div",
      { class: "display-row" },
      h("div", { class: "card display-card" }, display),
      v.button("cancella", "secondary key"),
      v.button("tasto_cancella_ultimo", "secondary key")
    ),
    h("div", { class: "keys" }, ...v.grouped("tasti").map((k) => v.button(k, k === "tasto_invio" ? "primary key" : "secondary key")))
  );
}

export const ARRANGEMENTS = {
  Risolutore_proporzioni_classiche: solver,
  Risolutore_proporzioni_continue: solver,
  Verificatore_proporzioni: checker,
  Inserimento: keypad,
};
