// How each screen is arranged. The parts and controls come from the
// screen's layout (the same tables the phone app is built from); this file
// only says where each one goes and how it looks. A drawn part carries
// data-part, a control data-control, with its name in the layout.
import { mathml, formulas, isMaths, endingFraction } from "./math.js";

// ---- The module's words and trees ---------------------------------------------

let core = null;
let lingua = null;
const cache = new Map();

// The page's module: the typesetter, the spoken maths and the app's words
// are the core's, in the shown language.
export function useCore(module) {
  core = module;
}

// The shown language ("English", as stored): what the module said in
// another language is asked again.
export function useLanguage(stored) {
  if (stored === lingua) return;
  lingua = stored;
  cache.clear();
}

function remembered(key, make) {
  if (cache.size > 500) cache.clear();
  if (!cache.has(key)) cache.set(key, make());
  return cache.get(key);
}

// A label's text as a tree and in words: {tree, words}.
export function maths(text) {
  return remembered("m\u0000" + text, () => JSON.parse(core.maths(text)));
}

function builtUp(numerator, central, denominator) {
  return remembered(["b", numerator, central, denominator].join("\u0000"), () => JSON.parse(core.builtUp(numerator, central, denominator)));
}

// A control's name in words when a glyph captions it ("←" Back).
export function glyphName(caption) {
  return remembered("g\u0000" + caption, () => core.glyphName(caption));
}

export function word(key) {
  return remembered("w\u0000" + key, () => core.word(key));
}

function slotName(letter, shown) {
  return remembered(["s", letter, shown].join("\u0000"), () => core.slotName(letter, shown));
}

// ---- Building blocks -------------------------------------------------------

function h(tag, attrs = {}, ...children) {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(attrs)) {
    if (v === false || v === null || v === undefined) continue;
    if (k === "class") e.className = v;
    else e.setAttribute(k, v === true ? "" : v);
  }
  for (const c of children) if (c !== null && c !== undefined) e.append(c);
  return e;
}

// The text as the logic's spacing is meant to be read: no spaces at the
// ends, a run of spaces as one.
export function tidy(text) {
  return text.trim().replace(/ {2,}/g, " ");
}

// Draws maths smaller, whole, where it is wider than its box. It measures,
// so it takes all the boxes a change redrew at once: the writes, then the
// reads, one layout for all of them rather than one a box.
export function fit(boxes) {
  for (const box of boxes) box.style.fontSize = "";
  const sizes = boxes.map((box) => [box.clientWidth, box.scrollWidth]);
  boxes.forEach((box, i) => {
    const [room, need] = sizes[i];
    if (room > 0 && need > room) box.style.fontSize = `${Math.floor((100 * room) / need)}%`;
  });
}

// One screen being built: what it holds by name, and how each part draws.
class View {
  constructor(layout) {
    this.layout = layout;
    this.parts = new Map(); // part name -> element
    this.controls = new Map(); // control name -> button
    this.painters = []; // (state) => void, run on every change
    this.primary = "";
    this.back = "";
    this.focusFirst = null;
    this.fitters = []; // maths drawn since the last paint, to fit once laid out
    this.maths = new Set(); // every maths box, fitted again when the window changes
  }
  has(control) {
    return this.layout.controls.some((c) => c.name === control);
  }
  control(name) {
    return this.layout.controls.find((c) => c.name === name);
  }
  part(name) {
    return this.layout.parts.find((p) => p.name === name);
  }
  // The controls of a layout group, in the layout's order.
  grouped(group) {
    return this.layout.controls.filter((c) => c.parent === group).map((c) => c.name);
  }
  // The part's element; it is drawn from the label's text.
  label(name, tag = "p", cls = "") {
    const e = h(tag, { class: cls, "data-part": name });
    this.parts.set(name, e);
    this.painters.push((s) => {
      const text = tidy(s.labels[name] ?? "");
      if (e.textContent !== text) e.textContent = text;
    });
    return e;
  }
  // A label drawn from the typesetter's tree and named by its words, drawn
  // again when its text or the language changes: draw(m, text) gives the
  // children; a fitted one is drawn smaller, whole, where it is too wide.
  typeset(name, cls, draw, fitted) {
    const e = h("div", { class: cls, "data-part": name, role: "img" });
    this.parts.set(name, e);
    let last = null;
    this.painters.push((s) => {
      const text = s.labels[name] ?? "";
      if (text + "\u0000" + s.lingua === last) return;
      last = text + "\u0000" + s.lingua;
      const m = maths(text);
      e.replaceChildren(...draw(m, text));
      e.setAttribute("aria-label", m.words);
      if (fitted) this.fitters.push(e);
    });
    return e;
  }
  // A label drawn as maths when it reads as a term.
  math(name, cls = "") {
    return this.typeset(name, "math " + cls, (m, text) => [isMaths(m.tree) ? mathml(m.tree) : h("span", {}, tidy(text))], true);
  }
  // A control: a button that taps the control by name, captioned by its label.
  button(name, kind = "secondary", extra = {}) {
    const decl = this.control(name);
    const b = h("button", { type: "button", class: "button " + kind, "data-control": name, ...extra });
    this.controls.set(name, b);
    if (decl && decl.caption) {
      const caption = h("span", { class: "caption", "data-part": decl.caption });
      this.parts.set(decl.caption, caption);
      b.append(caption);
      this.painters.push((s) => {
        const raw = s.labels[decl.caption] ?? "";
        const text = raw.trim().replace(/ {2,}/g, " ");
        if (caption.textContent !== text) caption.textContent = text;
        // A glyph is named in words; a caption on two lines reads as one.
        const name = glyphName(text).replace(/\n/g, " ");
        if (b.getAttribute("aria-label") !== name) b.setAttribute("aria-label", name);
      });
    }
    return b;
  }
  // An element group: shown while the logic has it shown.
  group(name, tag, attrs, ...children) {
    const e = h(tag, { ...attrs, "data-part": name }, ...children);
    this.parts.set(name, e);
    this.painters.push((s) => {
      const shown = s.elements[name] !== false;
      if (e.hidden === shown) e.hidden = !shown;
    });
    return e;
  }
  // Brings every part up to the state; returns the maths boxes redrawn,
  // to be fitted once laid out.
  paint(state) {
    for (const p of this.painters) p(state);
    for (const box of this.fitters) this.maths.add(box);
    return this.fitters.splice(0);
  }
  // The state of a screen just built from its layout, before its opening
  // handlers ran: each label with its layout text, each group as laid out.
  paintAsBuilt(lingua) {
    const labels = {};
    const elements = {};
    for (const p of this.layout.parts) {
      if (p.kind === "label" || p.kind === "field") labels[p.name] = p.text;
      else if (p.kind === "element") elements[p.name] = p.visible;
    }
    return this.paint({ labels, elements, images: {}, lingua });
  }
}

// The header: the back control, the title, the settings control, each
// present when the layout has it.
function header(v, titleName) {
  const row = h("header", { class: "header" });
  row.append(v.has("indietro") ? v.button("indietro", "icon") : h("span", { class: "icon-space" }));
  const title = titleName ? v.label(titleName, "h1", "title") : h("span", { class: "title" });
  title.tabIndex = -1;
  v.focusFirst = title;
  row.append(title);
  row.append(v.has("impostazioni") ? v.button("impostazioni", "icon") : h("span", { class: "icon-space" }));
  if (v.has("indietro")) v.back = "indietro";
  return row;
}

function page(v, titleName, cls, ...content) {
  return h("div", { class: "page " + cls }, header(v, titleName), h("div", { class: "content" }, ...content));
}

// The board a : b = c : d, each slot a button showing its value as maths.
function board(v) {
  const slots = [
    ["slot_a", "a"],
    ["slot_b", "b"],
    ["slot_c", "c"],
    ["slot_d", "d"],
  ];
  const signs = ["separatore_1", "separatore_2", "separatore_3"];
  const row = h("div", { class: "board", role: "group" });
  // The group is named in the shown language.
  v.painters.push(() => {
    const name = word("Proporzione a : b = c : d");
    if (row.getAttribute("aria-label") !== name) row.setAttribute("aria-label", name);
  });
  slots.forEach(([control, letter], i) => {
    const decl = v.control(control);
    const b = h("button", { type: "button", class: "slot", "data-control": control });
    const value = h("span", { class: "slot-value", "data-part": decl.caption });
    v.parts.set(decl.caption, value);
    b.append(value);
    v.controls.set(control, b);
    let last = null;
    v.painters.push((s) => {
      const text = s.labels[decl.caption] ?? "";
      if (text + "\u0000" + s.lingua === last) return;
      last = text + "\u0000" + s.lingua;
      const unknown = text.trim() === "x";
      const empty = text.trim() === "" || text.trim() === letter;
      b.classList.toggle("unknown", unknown);
      b.classList.toggle("empty", empty);
      // A long value is drawn smaller, whole.
      const length = text.trim().length;
      b.classList.toggle("long", length > 5 && length <= 9);
      b.classList.toggle("longer", length > 9);
      // An empty slot shows its letter, faint, as a textbook's blank does.
      if (empty) {
        value.replaceChildren(h("span", { class: "slot-letter", "aria-hidden": "true" }, mathml(maths(letter).tree, false)));
      } else {
        const tree = maths(text).tree;
        value.replaceChildren(isMaths(tree) ? mathml(tree, false) : tidy(text));
      }
      b.setAttribute("aria-label", slotName(letter, text));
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

// Three lines of the logic drawn as one value: "x =" level with the bar of
// a built-up fraction, or the central line alone.
function fraction(v, numerator, central, denominator, cls = "") {
  const box = h("div", { class: "math result " + cls, role: "img" });
  let last = null;
  v.painters.push((s) => {
    const lines = [numerator, central, denominator].map((n) => s.labels[n] ?? "");
    const key = lines.join("\u0000");
    if (key + "\u0000" + s.lingua === last) return;
    last = key + "\u0000" + s.lingua;
    for (const n of [numerator, central, denominator]) v.parts.delete(n);
    const { tree, words } = builtUp(...lines);
    box.replaceChildren();
    box.removeAttribute("aria-label");
    if (!isMaths(tree) && tidy(lines.join(" ")) === "") return;
    const m = mathml(tree);
    box.append(m);
    box.setAttribute("aria-label", words);
    v.fitters.push(box);
    // The parts are the drawn pieces: the numerator and the denominator
    // rows of the fraction the line ends on, and the line that carries "x =".
    const frac = endingFraction(tree) ? m.firstElementChild.lastElementChild : null;
    if (frac) {
      frac.children[0].setAttribute("data-part", numerator);
      frac.children[1].setAttribute("data-part", denominator);
      m.firstElementChild.setAttribute("data-part", central);
      v.parts.set(numerator, frac.children[0]);
      v.parts.set(denominator, frac.children[1]);
    } else {
      m.firstElementChild.setAttribute("data-part", central);
    }
    v.parts.set(central, m.firstElementChild);
  });
  return box;
}

// The verdict under the checker: the proportion, then the verdict with a
// colour and an icon. The logic's text is kept whole; its closing mark is
// drawn as the icon.
function verdict(v, name) {
  const box = h("div", { class: "verdict", "data-part": name, role: "status", "aria-live": "polite" });
  v.parts.set(name, box);
  let last = null;
  v.painters.push((s) => {
    const text = s.labels[name] ?? "";
    if (text === last) return;
    last = text;
    const [first, ...rest] = text.split("\n");
    const words = rest.join(" ").trim();
    box.replaceChildren();
    box.className = "verdict";
    if (text.trim() === "") return;
    const kind = core.verdict(text);
    const icon = { correct: "✓", wrong: "✗", impossible: "!" }[kind] ?? "";
    // The closing mark is drawn as the icon, and not read out.
    const verdictWords = tidy(words.replace(/\s*(✓|X)\s*$/, ""));
    const proportion = maths(first);
    if (kind) box.classList.add(kind);
    box.append(
      h("div", { class: "verdict-proportion" }, isMaths(proportion.tree) ? mathml(proportion.tree) : tidy(first)),
      h("div", { class: "verdict-line" }, h("span", { class: "verdict-icon", "aria-hidden": "true" }, icon), h("span", { class: "verdict-text" }, verdictWords))
    );
    box.setAttribute("aria-label", `${proportion.words}. ${verdictWords}`);
  });
  return box;
}

// ---- The screens ------------------------------------------------------------

function menu(v) {
  v.primary = "risolutore";
  return page(
    v,
    null,
    "menu",
    h("div", { class: "hero" }, v.label("titolo", "h1", "hero-title"), h("div", { class: "hero-formula", "aria-hidden": "true" }, mathml(maths("a : b = c : d").tree))),
    h("div", { class: "actions" }, v.button("risolutore", "primary big"), v.button("verificatore", "secondary big"), v.button("teoria", "secondary big"))
  );
}

// A choice between the two kinds of proportion, each drawn with its shape.
function choice(v, control, shape) {
  const b = v.button(control, "secondary big choice");
  b.append(h("span", { class: "choice-formula", "aria-hidden": "true" }, mathml(maths(shape).tree, false)));
  return b;
}

function solverMenu(v) {
  return page(v, "titolo", "choices", v.label("sottotitolo", "p", "muted center"), h("div", { class: "actions" }, choice(v, "classica", "a : b = c : x"), choice(v, "continua", "a : x = x : d")));
}

// A board screen: its instructions, the board with what goes under it in
// the middle, and its one action (in its layout group) in thumb reach.
function boardPage(v, under, group, primary) {
  v.primary = primary;
  return page(
    v,
    "titolo",
    "solver",
    v.label("istruzioni", "p", "muted center"),
    h("div", { class: "spacer" }),
    h("div", { class: "card board-card" }, board(v)),
    under,
    h("div", { class: "spacer" }),
    v.group(group, "div", { class: "stack bottom" }, v.button(primary, "primary big"))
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

function checker(v) {
  return boardPage(v, verdict(v, "Risultato"), "verificatore", "verifica");
}

function keypad(v) {
  v.primary = "tasto_invio";
  v.back = "cancella";
  const display = v.label("Valore_schermo", "output", "display");
  display.setAttribute("aria-live", "polite");
  display.tabIndex = -1;
  const p = page(
    v,
    "titolo",
    "keypad",
    h("div", { class: "display-row" }, h("div", { class: "card display-card" }, display), v.button("cancella", "secondary key")),
    h("div", { class: "keys" }, ...v.grouped("tasti").map((k) => v.button(k, k === v.primary ? "primary key" : "secondary key")))
  );
  v.focusFirst = display;
  // The keypad table's keyboard keys, and two of the keypad's own.
  v.keys = { ...JSON.parse(core.keyboardKeys()), Backspace: "indietro", Delete: "cancella" };
  return p;
}

function result(v) {
  v.primary = "passaggi";
  const toggle = (control, image) => {
    const b = v.button(control, "toggle");
    v.parts.set(image, b);
    b.setAttribute("data-image", image);
    v.painters.push((s) => {
      const c = s.images[image] ?? [255, 255, 255, 255];
      // The view on display is drawn more opaque than the other one.
      const selected = c[3] / 255 > 0.8;
      b.setAttribute("aria-pressed", selected ? "true" : "false");
    });
    return b;
  };
  return page(
    v,
    "titolo",
    "result",
    h("div", { class: "spacer" }),
    v.math("Proporzione", "proportion"),
    h("div", { class: "card result-card" }, fraction(v, "x1_numeratore", "x1_centrale", "x1_denominatore", "big")),
    h("div", { class: "spacer" }),
    h(
      "div",
      { class: "stack bottom" },
      v.group("Pulsanti_risultati", "div", { class: "segmented", role: "group" }, toggle("risultati_interi", "Immagine_risultati_interi"), toggle("risultati_decimali", "Immagine_risultati_decimali")),
      v.button("passaggi", "primary big")
    )
  );
}

function steps(v) {
  v.primary = "risultato";
  const step = (n) =>
    h("section", { class: "step" }, h("div", { class: "step-head" }, h("span", { class: "step-number", "aria-hidden": "true" }, String(n)), v.label("Commento_" + n, "h2", "step-title")), h("div", { class: "card step-card" }, fraction(v, "Numeratore_" + n, "Centrale_" + n, "Denominatore_" + n)));
  return page(v, "titolo", "steps", h("div", { class: "spacer" }), v.math("Proporzione", "proportion"), step(1), step(2), h("div", { class: "spacer" }), h("div", { class: "stack bottom" }, v.button("risultato", "primary big")));
}

function message(v, kind) {
  const back = v.button("indietro", "secondary big labelled-back");
  v.back = "indietro";
  v.primary = "indietro";
  const words = h("span", { class: "back-words" });
  back.append(words);
  v.painters.push(() => {
    const back = glyphName("←");
    if (words.textContent !== back) words.textContent = back;
  });
  const p = h(
    "div",
    { class: "page message" },
    h("header", { class: "header" }, h("span", { class: "icon-space" }), h("span", { class: "title" }), h("span", { class: "icon-space" })),
    h("div", { class: "content" }, h("div", { class: "spacer" }), h("div", { class: "message-card " + kind }, h("div", { class: "message-icon", "aria-hidden": "true" }, kind === "no-x" ? "?" : "!"), v.label("messaggio", "h1", "message-text")), h("div", { class: "spacer" }), h("div", { class: "stack bottom" }, back))
  );
  v.focusFirst = v.parts.get("messaggio");
  v.focusFirst.tabIndex = -1;
  return p;
}

function theory(v) {
  return page(v, "titolo", "choices", h("div", { class: "actions" }, choice(v, "classica", "a : b = c : d"), choice(v, "continua", "a : x = x : d")));
}

// A formula line may hold two formulas apart by a wide gap: each on its own.
function formula(v, name) {
  return v.typeset(name, "formula", (m) => formulas(m.tree).map((f) => h("div", { class: "math" }, isMaths(f) ? mathml(f) : tidy(f.text || ""))), false);
}

function theoryPage(v) {
  const step = (n) => h("section", { class: "card theory-step" }, v.label("passo_" + n, "h2", "step-title"), formula(v, "formula_" + n));
  return page(v, "titolo", "theory", h("div", { class: "spacer" }), step(1), step(2), step(3), h("div", { class: "spacer" }));
}

function settings(v) {
  const rows = ["consenso", "lingua", "report", "le_nostre_app", "privacy", "contatti"];
  return page(v, "titolo", "settings", h("div", { class: "list" }, ...rows.map((r) => v.button(r, "row"))));
}

function language(v) {
  v.primary = "fatto";
  const chosen = v.label("Seleziona_la_lingua", "p", "muted center");
  const names = v.grouped("lingue");
  const list = h("div", { class: "list languages", role: "group" }, ...names.map((n) => v.button(n, "row language")));
  v.painters.push((s) => {
    const current = s.labels.Seleziona_la_lingua ?? "";
    for (const n of names) {
      const caption = (s.labels[n + "_testo"] ?? "").trim();
      const on = caption !== "" && current.trim().endsWith(caption);
      v.controls.get(n).setAttribute("aria-pressed", on ? "true" : "false");
    }
  });
  return page(v, "Titolo", "language", h("div", { class: "spacer" }), chosen, list, h("div", { class: "spacer" }), h("div", { class: "stack bottom" }, v.button("fatto", "primary big")));
}

function consent(v) {
  v.primary = "acconsenti";
  return page(
    v,
    "titolo",
    "consent",
    h("div", { class: "card consent-card" }, v.label("finalita", "p", "purposes"), v.label("spiegazione", "p", "muted small")),
    h("div", { class: "spacer" }),
    h("div", { class: "stack bottom two" }, v.button("nega", "secondary big"), v.button("acconsenti", "primary big"))
  );
}

function report(v) {
  v.primary = "invia";
  v.back = "annulla";
  const field = h("textarea", { id: "descrizione", class: "field", "data-part": "descrizione", rows: "6" });
  v.parts.set("descrizione", field);
  v.field = field;
  v.painters.push((s) => {
    const text = s.labels.descrizione ?? "";
    if (field.value !== text) field.value = text;
  });
  const title = v.label("descrizione_titolo", "label", "field-title");
  title.setAttribute("for", "descrizione");
  const status = v.label("stato", "p", "status");
  status.setAttribute("role", "status");
  status.setAttribute("aria-live", "polite");
  return page(v, "titolo", "report", title, field, status, h("div", { class: "stack bottom two" }, v.button("annulla", "secondary big"), v.button("invia", "primary big")));
}

const ARRANGEMENTS = {
  Menu_Principale: menu,
  Menu_risolutore: solverMenu,
  Risolutore_proporzioni_classiche: solver,
  Risolutore_proporzioni_continue: solver,
  Verificatore_proporzioni: checker,
  Inserimento: keypad,
  Risultato: result,
  Passaggi: steps,
  Non_posizionata_x: (v) => message(v, "no-x"),
  Proporzione_impossibile: (v) => message(v, "impossible"),
  Teoria: theory,
  Teoria_proporzione_classica: theoryPage,
  Teoria_proporzione_continua: theoryPage,
  Impostazioni: settings,
  Lingua: language,
  Seleziona_lingua: language,
  Consenso_annunci_personalizzati: consent,
  Report: report,
};

// The screens this page arranges, by name.
export const SCREENS = Object.keys(ARRANGEMENTS);

// Builds a screen from its layout; `view.root` is what goes into the page.
export function buildScreen(layout) {
  const v = new View(layout);
  const arrange = ARRANGEMENTS[layout.name];
  v.root = arrange ? arrange(v) : h("div", { class: "page" }, layout.name);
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
  v.painters.push(() => {
    const name = word("Pannello sviluppatore");
    if (summary.textContent !== name) summary.textContent = name;
  });
  v.root = h("details", { class: "dev-panel", open: true }, summary, h("div", { class: "dev-row" }, v.button("testa", "secondary")), log);
  return v;
}
