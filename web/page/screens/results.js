// The screens that explain: the result with its two views, the steps, and
// the two theory pages.
import { h, tidy, setAttr, figure } from "../view.js";
import { formulas, isMaths, endingFraction } from "../math.js";
import { page, optionalMath } from "./common.js";
import { beside } from "./sharing.js";

// Three lines of the logic drawn as one value, as the state gives it on
// the central line: "x =" level with the bar of a built-up fraction, or the
// central line alone.
function fraction(v, numerator, central, denominator, cls = "") {
  const box = h("div", { class: "math result " + cls, role: "img" });
  v.focusable(central, box);
  let last = null;
  v.painters.push((s) => {
    const lines = [numerator, central, denominator].map((n) => s.parts[n]?.text ?? "");
    const m = s.parts[central]?.maths ?? null;
    const key = lines.join("\u0000") + "\u0000" + (m ? m.words : "");
    if (key === last) return;
    last = key;
    for (const n of [numerator, central, denominator]) v.parts.delete(n);
    box.replaceChildren();
    box.removeAttribute("aria-label");
    if (!m || (!isMaths(m.tree) && tidy(lines.join(" ")) === "")) return;
    const math = figure(m.tree);
    box.append(math);
    box.setAttribute("aria-label", m.words);
    v.fitters.push(box);
    // The parts are the drawn pieces: the numerator and the denominator
    // rows of the fraction the line ends on, and the line that carries "x =".
    const row = math.firstElementChild;
    const frac = endingFraction(m.tree) ? row.lastElementChild : null;
    if (frac) {
      frac.children[0].setAttribute("data-part", numerator);
      frac.children[1].setAttribute("data-part", denominator);
      v.parts.set(numerator, frac.children[0]);
      v.parts.set(denominator, frac.children[1]);
    }
    row.setAttribute("data-part", central);
    v.parts.set(central, row);
  });
  return box;
}

function result(v) {
  const toggle = (control, image) => {
    const b = v.choice(control, "toggle");
    v.parts.set(image, b);
    b.setAttribute("data-image", image);
    return b;
  };
  return page(
    v,
    "titolo",
    "result",
    h("div", { class: "spacer" }),
    v.math("Proporzione", "proportion"),
    h("div", { class: "card result-card" }, fraction(v, "x1_numeratore", "x1_centrale", "x1_denominatore", "big")),
    // A continued proportion's other root, under its answer.
    optionalMath(v, "Altra_radice", "other-root"),
    h("div", { class: "spacer" }),
    h(
      "div",
      { class: "stack bottom" },
      v.group("Pulsanti_risultati", "div", { class: "segmented", role: "group" }, toggle("risultati_interi", "Immagine_risultati_interi"), toggle("risultati_decimali", "Immagine_risultati_decimali")),
      beside(v, v.button("passaggi", "primary big"))
    )
  );
}

function steps(v) {
  const step = (n) =>
    h("section", { class: "step" }, h("div", { class: "step-head" }, h("span", { class: "step-number", "aria-hidden": "true" }, String(n)), v.label("Commento_" + n, "h2", "step-title")), h("div", { class: "card step-card" }, fraction(v, "Numeratore_" + n, "Centrale_" + n, "Denominatore_" + n)));
  return page(v, "titolo", "steps", h("div", { class: "spacer" }), v.math("Proporzione", "proportion"), step(1), step(2), h("div", { class: "spacer" }), h("div", { class: "stack bottom" }, beside(v, v.button("risultato", "primary big"))));
}

// A formula line may hold two formulas apart by a wide gap: each on its own.
function formula(v, name) {
  return v.typeset(name, "formula", (m) => formulas(m.tree).map((f) => h("div", { class: "math" }, isMaths(f) ? figure(f) : tidy(f.text || ""))), false);
}

function theoryPage(v) {
  const step = (n) => h("section", { class: "card theory-step" }, v.label("passo_" + n, "h2", "step-title"), formula(v, "formula_" + n));
  return page(v, "titolo", "theory", h("div", { class: "spacer" }), step(1), step(2), step(3), h("div", { class: "spacer" }));
}

export const ARRANGEMENTS = {
  Risultato: result,
  Passaggi: steps,
  Teoria_proporzione_classica: theoryPage,
  Teoria_proporzione_continua: theoryPage,
};
