// Maths drawn as MathML from the core's typesetter tree: numbers, letters,
// signs, built-up fractions, radicals with their coefficient and index,
// products, relations, rows of formulas and lines. The tree and its words
// come from the module; this file only writes the elements.

const NS = "http://www.w3.org/1998/Math/MathML";
const MINUS = "\u2212";
const DOT = "\u00b7";
const RATIO = "\u2236";
const INVISIBLE_TIMES = "\u2062";

function el(name, ...children) {
  const e = document.createElementNS(NS, name);
  for (const c of children) e.append(c);
  return e;
}

function mo(text, form) {
  const e = el("mo", text);
  if (form) e.setAttribute("form", form);
  return e;
}

// Brackets grow with a built-up fraction inside them; around a line of
// text height they keep the text's size (a stretchy bracket would take a
// wider glyph and leave gaps inside it).
function fenced(node) {
  const open = mo("(", "prefix");
  const close = mo(")", "postfix");
  if (!holdsFraction(node)) for (const m of [open, close]) m.setAttribute("stretchy", "false");
  return el("mrow", open, draw(node), close);
}

function holdsFraction(n) {
  return n.kind === "fraction" || kids(n).some(holdsFraction);
}

const atom = (n) => n.kind === "number" || n.kind === "identifier";
const kids = (n) => n.children || [];
const empty = (n) => n.kind === "row" && kids(n).length === 0;

function draw(n) {
  switch (n.kind) {
    case "number":
      return el("mn", n.text);
    case "identifier":
      return el("mi", n.text);
    case "text":
      return el("mtext", n.text);
    case "sign": {
      const [operand] = kids(n);
      const loose = ["product", "relation", "sign"].includes(operand.kind);
      return el("mrow", mo(n.text === "+" ? "+" : MINUS, "prefix"), loose ? fenced(operand) : draw(operand));
    }
    case "fraction": {
      const [numerator, denominator] = kids(n);
      return el("mfrac", el("mrow", draw(numerator)), el("mrow", draw(denominator)));
    }
    case "radical": {
      const c = kids(n);
      const radicand = c[c.length - 1];
      const root = n.index > 2 ? el("mroot", el("mrow", draw(radicand)), el("mn", String(n.index))) : el("msqrt", draw(radicand));
      if (c.length < 2) return root;
      return el("mrow", atom(c[0]) ? draw(c[0]) : fenced(c[0]), mo(INVISIBLE_TIMES), root);
    }
    case "product": {
      const row = el("mrow");
      kids(n).forEach((f, i) => {
        if (i > 0) row.append(mo(DOT));
        // A signed factor after the first is set in parentheses: 3 · (−2).
        row.append(i > 0 && f.kind === "sign" ? fenced(f) : draw(f));
      });
      return row;
    }
    case "power": {
      // The 10⁻⁷ of a number in exponent form: 2.76699 · 10⁻⁷.
      const [base, exponent] = kids(n);
      return el("msup", el("mrow", draw(base)), el("mrow", draw(exponent)));
    }
    case "relation": {
      const row = el("mrow");
      kids(n).forEach((operand, i) => {
        if (i > 0) {
          const op = n.operators[i - 1];
          row.append(mo(op === ":" ? RATIO : op));
        }
        if (!empty(operand)) row.append(draw(operand));
      });
      return row;
    }
    case "row": {
      const row = el("mrow");
      kids(n).forEach((f, i) => {
        if (i > 0) {
          // Formulas side by side stand apart; words beside a formula take
          // a word space.
          const gap = el("mspace");
          const words = f.kind === "text" || kids(n)[i - 1].kind === "text";
          gap.setAttribute("width", words ? "0.3em" : "2em");
          row.append(gap);
        }
        row.append(draw(f));
      });
      return row;
    }
    case "lines": {
      const table = el("mtable");
      for (const line of kids(n)) table.append(el("mtr", el("mtd", draw(line))));
      return table;
    }
  }
  return el("mtext", "");
}

// A <math> element for the tree; `display` block draws fractions full size.
export function mathml(tree, display = true) {
  const m = el("math", draw(tree));
  if (display) m.setAttribute("display", "block");
  return m;
}

// The formulas a tree sets apart (a row's, or a text's lines), each to be
// drawn on its own; a tree that is one formula is its own list.
export function formulas(tree) {
  if (tree.kind === "row" || tree.kind === "lines") return kids(tree);
  return [tree];
}

// True when the tree holds any maths at all, not only words.
export function isMaths(tree) {
  if (tree.kind === "text") return false;
  if (tree.kind === "row" || tree.kind === "lines") return kids(tree).some(isMaths);
  return true;
}

// The built-up fraction a relation ends on ("x = 18/5"), or null.
export function endingFraction(tree) {
  if (tree.kind !== "relation") return null;
  const c = kids(tree);
  return c.length > 0 && c[c.length - 1].kind === "fraction" ? c[c.length - 1] : null;
}
