// One screen's view: the elements the arrangement made for the parts and
// controls of the screen's layout, and the painters that bring them up to
// the screen's state. The state is the core's; a painter only draws what it
// says, and changes only what differs from the last paint.
import { mathml, isMaths } from "./math.js";

export function h(tag, attrs = {}, ...children) {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(attrs)) {
    if (v === false || v === null || v === undefined) continue;
    if (k === "class") e.className = v;
    else e.setAttribute(k, v === true ? "" : v);
  }
  for (const c of children) if (c !== null && c !== undefined) e.append(c);
  return e;
}

// The text as the logic's spacing is meant to be drawn: no spaces at the
// ends, a run of spaces as one.
export function tidy(text) {
  return text.trim().replace(/ {2,}/g, " ");
}

// Draws maths smaller, whole, where it is wider than its box. It measures,
// so it takes all the boxes a change redrew at once: the writes, then the
// reads, one layout for all of them rather than one a box.
export function fit(boxes) {
  for (const box of boxes) box.style.fontSize = "";
  // The box's own size, as its style sets it, scaled down: a box whose
  // class sets a size of its own (the keypad's display) keeps it as the base.
  const sizes = boxes.map((box) => [box.clientWidth, box.scrollWidth, parseFloat(getComputedStyle(box).fontSize)]);
  boxes.forEach((box, i) => {
    const [room, need, size] = sizes[i];
    if (room > 0 && need > room) box.style.fontSize = `${Math.floor((10 * size * room) / need) / 10}px`;
  });
}

const EMPTY = { kind: "row" };
const text = (s, name) => s.parts[name]?.text ?? "";
// A part's maths as the state gives it: {tree, words}, or null.
const maths = (s, name) => s.parts[name]?.maths ?? null;

// Sets an attribute only when it differs, so that a paint changes nothing
// that is already so.
export function setAttr(e, name, value) {
  if (e.getAttribute(name) !== value) e.setAttribute(name, value);
}

export class View {
  constructor(layout) {
    this.layout = layout;
    this.parts = new Map(); // part name -> element
    this.controls = new Map(); // control name -> button
    this.painters = []; // (state) => void, run on every change
    this.focusTargets = new Map(); // part name -> the element that takes the focus for it
    this.fitters = []; // maths drawn since the last paint, to fit once laid out
    this.maths = new Set(); // every maths box, fitted again when the window changes
  }
  has(control) {
    return this.layout.controls.some((c) => c.name === control);
  }
  control(name) {
    return this.layout.controls.find((c) => c.name === name);
  }
  // The controls of a layout group, in the layout's order.
  grouped(group) {
    return this.layout.controls.filter((c) => c.parent === group).map((c) => c.name);
  }
  // The element the focus goes to for the part `name` as the screen opens.
  focusable(name, e) {
    e.tabIndex = -1;
    this.focusTargets.set(name, e);
    return e;
  }
  // The part's element; it is drawn from the label's text.
  label(name, tag = "p", cls = "") {
    const e = h(tag, { class: cls, "data-part": name });
    this.parts.set(name, e);
    this.painters.push((s) => {
      const t = tidy(text(s, name));
      if (e.textContent !== t) e.textContent = t;
    });
    return e;
  }
  // A label drawn from the tree the state gives it and named by its words,
  // drawn again when either changes: draw(m, text) gives the children; a
  // fitted one is drawn smaller, whole, where it is too wide.
  typeset(name, cls, draw, fitted) {
    const e = h("div", { class: cls, "data-part": name, role: "img" });
    this.parts.set(name, e);
    let last = null;
    this.painters.push((s) => {
      const m = maths(s, name) ?? { tree: EMPTY, words: "" };
      const t = text(s, name);
      const key = t + "\u0000" + m.words;
      if (key === last) return;
      last = key;
      e.replaceChildren(...draw(m, t));
      setAttr(e, "aria-label", m.words);
      if (fitted) this.fitters.push(e);
    });
    return e;
  }
  // A label drawn as maths when it reads as a term.
  math(name, cls = "") {
    return this.typeset(name, "math " + cls, (m, t) => [isMaths(m.tree) ? mathml(m.tree) : h("span", {}, tidy(t))], true);
  }
  // A control: a button that taps the control by name, captioned by its
  // label and named by the state's words for it.
  button(name, kind = "secondary", extra = {}) {
    const decl = this.control(name);
    const b = h("button", { type: "button", class: "button " + kind, "data-control": name, ...extra });
    this.controls.set(name, b);
    if (decl && decl.caption) {
      const caption = h("span", { class: "caption", "data-part": decl.caption });
      this.parts.set(decl.caption, caption);
      b.append(caption);
      this.painters.push((s) => {
        const t = tidy(text(s, decl.caption));
        if (caption.textContent !== t) caption.textContent = t;
      });
    }
    this.painters.push((s) => setAttr(b, "aria-label", s.controls[name]?.words ?? ""));
    return b;
  }
  // A control of a choice, pressed while the state has it checked.
  choice(name, kind) {
    const b = this.button(name, kind);
    this.painters.push((s) => setAttr(b, "aria-pressed", s.controls[name]?.checked ? "true" : "false"));
    return b;
  }
  // An element group: shown while the logic has it shown.
  group(name, tag, attrs, ...children) {
    const e = h(tag, { ...attrs, "data-part": name }, ...children);
    this.parts.set(name, e);
    this.painters.push((s) => {
      const shown = s.parts[name]?.visible !== false;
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
}

// A formula the state gives that is no label (the shape on a choice): its
// tree drawn as MathML, nothing while the state has none.
export function figure(tree, display = true) {
  return mathml(tree ?? EMPTY, display);
}
