// The history: its entries newest first, each a row that reopens its board
// (two to a row on a window wider than tall), the proportion as typed over
// what came of it, both drawn as maths and named in words by the row's
// control; at the foot, within thumb reach, the control that clears it,
// which asks first in its place. While there is nothing, it says so in the
// middle of the screen. The question and the emptiness are said as they
// come (the state announces them).
import { h, figure } from "../view.js";
import { isMaths } from "../math.js";
import { page } from "./common.js";

// A row's label: the state's maths, or its text where it holds none.
// The result is set as the result screen sets it (a fraction full size).
function entryLine(v, name, cls, display) {
  return v.typeset(name, "entry-line " + cls, (m, t) => [isMaths(m.tree) ? figure(m.tree, display) : h("span", {}, t.trim())], true);
}

function rowsOf(layout) {
  return layout.controls.filter((c) => /^voce_\d+$/.test(c.name)).map((c) => ({ control: c.name, group: c.parent }));
}

function history(v) {
  const empty = v.group("Cronologia_vuota", "div", { class: "history-empty" }, v.focusable("vuota_testo", v.label("vuota_testo", "p", "muted center")));
  const rows = rowsOf(v.layout).map(({ control, group }) => {
    const b = v.button(control, "row entry");
    // The control's own caption is the proportion: it is drawn as maths
    // instead, and the result under it.
    b.replaceChildren(entryLine(v, control + "_proporzione", "entry-proportion", false), entryLine(v, control + "_risultato", "entry-result", true));
    for (const line of b.children) line.setAttribute("aria-hidden", "true");
    // A check's verdict coloured as the checker colours it, as the state says.
    const result = b.lastChild;
    let verdict = null;
    v.painters.push((s) => {
      const now = (s.rows ?? []).find((r) => r.control === control)?.verdict ?? "";
      if (now === verdict) return;
      if (verdict) result.classList.remove("verdict-" + verdict);
      if (now) result.classList.add("verdict-" + now);
      verdict = now;
    });
    return v.group(group, "div", { class: "entry-row" }, b);
  });
  const list = v.group("voci", "div", { class: "entries" }, ...rows);
  const clear = v.group("Azioni_cronologia", "div", { class: "stack bottom" }, v.button("svuota_cronologia", "secondary big"));
  const question = v.label("conferma_domanda", "p", "confirm-question");
  const confirm = v.group(
    "Conferma",
    "div",
    { class: "card confirm-card" },
    question,
    h("div", { class: "confirm-answers" }, v.button("conferma_svuota", "primary big"), v.button("annulla_svuota", "secondary big"))
  );
  // The focus follows the question: to the answer that keeps everything as
  // it comes, back to the control that asked when it goes, to the words
  // that say the history is empty once it is cleared.
  let asking = false;
  v.painters.push(() => {
    if (confirm.hidden === !asking) return;
    asking = !confirm.hidden;
    const lost = !document.activeElement || document.activeElement === document.body || !document.activeElement.checkVisibility();
    if (!lost || !v.root || v.root.classList.contains("stashed")) return;
    const to = asking ? v.controls.get("annulla_svuota") : !clear.hidden ? v.controls.get("svuota_cronologia") : !empty.hidden ? v.focusTargets.get("vuota_testo") : null;
    if (to) to.focus({ preventScroll: true });
  });
  return page(v, "titolo", "history", empty, list, h("div", { class: "spacer" }), clear, confirm);
}

export const ARRANGEMENTS = { Cronologia: history };
