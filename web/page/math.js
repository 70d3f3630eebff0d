// Maths as a small tree, drawn as MathML. A term text in the system's own
// format ("(2)√(3)", "-3/4  ∙  7", "√( 2  ∙  3 )", "- 10.5") becomes a tree
// of number, x, sign, fraction, radical (coefficient, index, radicand),
// product, group, relation and text; the three lines of a built-up result
// become a relation whose right side is a fraction. Drawing knows only the
// tree, so another source of trees draws the same way.

const MINUS = "\u2212";
const DOT = "\u00b7";

export const node = {
  number: (text) => ({ type: "number", text }),
  x: () => ({ type: "x" }),
  letter: (name) => ({ type: "letter", name }),
  sign: (of) => ({ type: "sign", of }),
  fraction: (numerator, denominator) => ({ type: "fraction", numerator, denominator }),
  radical: (radicand, coefficient = null, index = null) => ({ type: "radical", radicand, coefficient, index }),
  product: (factors) => ({ type: "product", factors }),
  group: (of) => ({ type: "group", of }),
  relation: (items) => ({ type: "relation", items }), // [tree, "=", tree, ":", ...]
  text: (text) => ({ type: "text", text }),
};

// ---- Reading term text -------------------------------------------------

function tokens(text) {
  const out = [];
  const s = text.replace(/\u2212/g, "-");
  for (let i = 0; i < s.length; ) {
    const c = s[i];
    if (c === " " || c === "\u00a0") { i++; continue; }
    const m = /^[0-9]+(\.[0-9]*)?(E[+-]?[0-9]+)?|^\.[0-9]+/.exec(s.slice(i));
    if (m) { out.push({ t: "num", v: m[0] }); i += m[0].length; continue; }
    if ("()/-+√∙·:=x".includes(c)) { out.push({ t: c === "·" ? "∙" : c }); i++; continue; }
    // The theory pages name the four places a, b, c and d.
    if ("abcd".includes(c) && !/[a-z]/i.test(s[i + 1] || "")) { out.push({ t: "letter", v: c }); i++; continue; }
    return null; // not a term: drawn as text
  }
  return out;
}

function parser(list) {
  let at = 0;
  const peek = (t) => list[at] && list[at].t === t;
  const take = (t) => { if (!peek(t)) throw new Error("expected " + t); return list[at++]; };

  function product() {
    const factors = [unary()];
    while (peek("∙")) { at++; factors.push(unary()); }
    return factors.length === 1 ? factors[0] : node.product(factors);
  }
  function unary() {
    if (peek("-")) { at++; return node.sign(unary()); }
    if (peek("+")) { at++; return unary(); }
    const left = power();
    if (peek("/")) { at++; return node.fraction(ungroup(left), ungroup(power())); }
    return left;
  }
  // A number, x, a root or a bracketed term; "(k)√(n)" is a root with a coefficient.
  function power() {
    if (peek("√")) { at++; return node.radical(ungroup(atom())); }
    const a = atom();
    if (peek("√")) { at++; return node.radical(ungroup(atom()), ungroup(a)); }
    return a;
  }
  function atom() {
    if (peek("num")) return node.number(list[at++].v);
    if (peek("x")) { at++; return node.x(); }
    if (peek("letter")) return node.letter(list[at++].v);
    if (peek("(")) { at++; const inner = product(); take(")"); return node.group(inner); }
    throw new Error("unexpected token");
  }
  return { product, done: () => at === list.length, peek, next: () => list[at++] };
}

// Brackets that only hold one thing together are dropped where the drawing
// itself holds it (a numerator, a radicand).
function ungroup(t) {
  return t && t.type === "group" ? t.of : t;
}

// A term, or a relation of terms joined by "=" and ":"; null when the text
// is not one (then it is drawn as it stands).
export function readTerm(text) {
  const list = tokens(text.trim());
  if (!list || list.length === 0) return null;
  try {
    const p = parser(list);
    const items = [p.product()];
    while (!p.done()) {
      const op = p.next().t;
      if (op !== "=" && op !== ":") return null;
      items.push(op, p.product());
    }
    return items.length === 1 ? items[0] : node.relation(items);
  } catch {
    return null;
  }
}

// The three lines the logic writes for a result or a step: a numerator and
// a denominator around "x = ───", or only a central line.
export function readLines(numerator, central, denominator) {
  const head = /^\s*x\s+=\s+/.exec(central);
  const rest = head ? central.slice(head[0].length).trim() : central.trim();
  if (head && /^─+$/.test(rest)) {
    const n = readTerm(numerator) || node.text(numerator.trim());
    const d = readTerm(denominator) || node.text(denominator.trim());
    return node.relation([node.x(), "=", node.fraction(ungroup(n), ungroup(d))]);
  }
  if (central.trim() === "") return null;
  return readTerm(central) || node.text(central.trim());
}

// ---- Drawing -------------------------------------------------------------

const NS = "http://www.w3.org/1998/Math/MathML";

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

function draw(t) {
  switch (t.type) {
    case "number": return el("mn", t.text);
    case "x": return el("mi", "x");
    case "letter": return el("mi", t.name);
    case "text": return el("mtext", t.text);
    case "sign": return el("mrow", mo(MINUS, "prefix"), draw(t.of));
    case "group": return el("mrow", mo("("), draw(t.of), mo(")"));
    case "fraction": return el("mfrac", el("mrow", draw(t.numerator)), el("mrow", draw(t.denominator)));
    case "product": {
      const row = el("mrow");
      t.factors.forEach((f, i) => { if (i > 0) row.append(mo(DOT)); row.append(draw(f)); });
      return row;
    }
    case "radical": {
      const root = t.index ? el("mroot", el("mrow", draw(t.radicand)), draw(t.index)) : el("msqrt", draw(t.radicand));
      return t.coefficient ? el("mrow", draw(t.coefficient), mo("\u2062"), root) : root;
    }
    case "relation": {
      const row = el("mrow");
      for (const item of t.items) row.append(typeof item === "string" ? mo(item === ":" ? "∶" : item) : draw(item));
      return row;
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

// The tree as plain text for a screen reader until spoken words come from
// the core: "x = 18/5", "2 √(2)".
export function plain(t) {
  if (!t) return "";
  switch (t.type) {
    case "number": return t.text;
    case "x": return "x";
    case "letter": return t.name;
    case "text": return t.text;
    case "sign": return "-" + plain(t.of);
    case "group": return "(" + plain(t.of) + ")";
    case "fraction": return plain(t.numerator) + "/" + plain(t.denominator);
    case "product": return t.factors.map(plain).join(" × ");
    case "radical": return (t.coefficient ? plain(t.coefficient) + " " : "") + "√(" + plain(t.radicand) + ")";
    case "relation": return t.items.map((i) => (typeof i === "string" ? i : plain(i))).join(" ");
  }
  return "";
}
