// The page as a screen reader gets it: Chromium's accessibility tree read
// over the DevTools protocol, with what the browser leaves out of it (nodes
// it marks ignored, the boxes of text runs) taken away and their children
// kept in place. Nothing here looks at the page's markup: nodes are found
// by role and name, as a reader finds them.

// The roles a student operates: each is a Tab stop and must say what it does.
const CONTROL_ROLES = new Set([
  "button",
  "checkbox",
  "combobox",
  "link",
  "menuitem",
  "menuitemcheckbox",
  "menuitemradio",
  "option",
  "radio",
  "searchbox",
  "slider",
  "spinbutton",
  "switch",
  "tab",
  "textbox",
  "ToggleButton",
  "PopUpButton",
]);

// Leaves a reader says as one thing: their name, not what is inside. A
// MathML formula is one too (a reader without words for it spells out its
// signs: the walk holds it to having a name).
const ATOMIC_ROLES = new Set(["img", "image", "math", "MathMLMath", "graphics-symbol", "meter", "progressbar"]);

// Names compared as a reader says them: case, runs of spaces and the
// zero-width characters a browser may leave in a text aside.
export const norm = (text) =>
  String(text ?? "")
    .replace(/[\u200b-\u200d\u2060\ufeff]/g, "")
    .split(/\s+/)
    .filter(Boolean)
    .join(" ")
    .toLowerCase();

export class AxNode {
  constructor(raw, parent, index) {
    this.role = raw.role?.value ?? "";
    this.name = raw.name?.value ?? "";
    this.description = raw.description?.value ?? "";
    this.value = raw.value?.value ?? "";
    this.backendId = raw.backendDOMNodeId ?? null;
    this.props = {};
    for (const p of raw.properties || []) {
      const v = p.value;
      this.props[p.name] = v.relatedNodes ? v.relatedNodes.map((r) => r.backendDOMNodeId) : v.value;
    }
    this.parent = parent;
    this.children = [];
    this.path = parent ? [...parent.path, index] : [];
  }

  get depth() {
    return this.path.length;
  }
  get isControl() {
    return CONTROL_ROLES.has(this.role) && this.props.disabled !== true;
  }
  get isDisabledControl() {
    return CONTROL_ROLES.has(this.role) && this.props.disabled === true;
  }
  get isAtomic() {
    return ATOMIC_ROLES.has(this.role);
  }
  get isText() {
    return this.role === "StaticText";
  }
  get focused() {
    return this.props.focused === true;
  }
  // Inside a live region: polite or assertive, as its region says.
  get live() {
    const l = this.props.live;
    return l === "polite" || l === "assertive" ? l : null;
  }
  // The checked or pressed state of a toggle, radio or check box, or null.
  get checked() {
    for (const k of ["checked", "pressed"]) {
      const v = this.props[k];
      if (v === "true" || v === true || v === "mixed") return true;
      if (v === "false" || v === false) return false;
    }
    return null;
  }

  // The text inside, as a reader reads it word by word.
  text() {
    if (this.isText) return this.name;
    return this.children.map((c) => c.text()).filter((t) => t !== "").join(" ");
  }

  *walk() {
    yield this;
    for (const c of this.children) yield* c.walk();
  }

  within(other) {
    for (let n = this; n; n = n.parent) if (n === other) return true;
    return false;
  }

  // What a reader says for the node on one line: role, name, states.
  label() {
    const bits = [this.role === "StaticText" ? "text" : this.role];
    if (this.role === "heading" && this.props.level) bits[0] += ` ${this.props.level}`;
    if (this.name !== "") bits.push(JSON.stringify(this.name));
    if (this.description !== "" && this.description !== this.name) bits.push(`(${JSON.stringify(this.description)})`);
    const c = this.checked;
    if (c !== null) bits.push(c ? (this.props.pressed !== undefined ? "pressed" : "checked") : this.props.pressed !== undefined ? "not pressed" : "not checked");
    if (this.props.disabled === true) bits.push("unavailable");
    if (this.props.modal === true) bits.push("modal");
    if (this.props.editable) bits.push("editable");
    if (this.live && !this.parent?.live) bits.push(`live ${this.live}`);
    if (this.focused) bits.push("focused");
    return bits.join(" ");
  }
}

export class AxTree {
  constructor(rawNodes) {
    const byId = new Map(rawNodes.map((n) => [n.nodeId, n]));
    const rootRaw = rawNodes.find((n) => !n.parentId) ?? rawNodes[0];
    this.nodes = [];
    const add = (raw, parent) => {
      const node = new AxNode(raw, parent, parent ? parent.children.length : 0);
      if (parent) parent.children.push(node);
      this.nodes.push(node);
      adopt(raw, node);
      return node;
    };
    // An ignored node's children belong to the nearest node a reader gets.
    const adopt = (raw, node) => {
      for (const id of raw.childIds || []) {
        const child = byId.get(id);
        if (!child || child.role?.value === "InlineTextBox") continue;
        if (child.ignored) adopt(child, node);
        else add(child, node);
      }
    };
    this.root = add(rootRaw, null);
    // The document says it has the focus whenever its window has: what has
    // it is the node inside, when there is one.
    if (this.nodes.some((n) => n !== this.root && n.focused)) this.root.props.focused = false;
  }

  static async read(cdp) {
    const { nodes } = await cdp.send("Accessibility.getFullAXTree");
    return new AxTree(nodes);
  }

  // The node with the focus, or null when it is on the document itself
  // (on nothing a reader can say).
  focused() {
    const all = this.nodes.filter((n) => n.focused && n !== this.root);
    return all.length ? all[all.length - 1] : null;
  }

  // The controls in reading order (the tree's order): what Tab should visit.
  controls(within = this.root) {
    return [...within.walk()].filter((n) => n.isControl && !this.insideControl(n));
  }

  insideControl(n) {
    for (let a = n.parent; a; a = a.parent) if (CONTROL_ROLES.has(a.role)) return true;
    return false;
  }

  // The first node whose name is one of `names` (strings or patterns).
  find(names, { controls = false, role = null } = {}) {
    const list = Array.isArray(names) ? names : [names];
    for (const want of list) {
      for (const n of this.nodes) {
        if (controls && !n.isControl) continue;
        if (role && n.role !== role) continue;
        if (typeof want === "string" ? norm(n.name) === norm(want) : want.test(n.name)) return n;
      }
    }
    return null;
  }

  byBackend(id) {
    return this.nodes.find((n) => n.backendId === id) ?? null;
  }

  // The live regions' roots (a node in a region whose parent is not) and
  // the text each holds now.
  liveRegions() {
    return this.nodes.filter((n) => n.live && !(n.parent && n.parent.live)).map((n) => ({ node: n, text: n.text() }));
  }

  // The lines a reader meets, indented by depth: nodes without a name or a
  // role worth saying are passed through, and what a control, an image or
  // a node named by its own text holds is said once, by its name.
  lines() {
    const out = [];
    const visit = (n, depth) => {
      const silent = (n.role === "generic" || n.role === "none" || n.role === "paragraph" || n.role === "sectionheader" || n.role === "sectionfooter" || n.role === "LineBreak") && n.name === "" && !n.live && !n.focused;
      if (!silent) out.push("  ".repeat(depth) + n.label());
      if (this.saysInside(n)) return;
      for (const c of n.children) visit(c, silent ? depth : depth + 1);
    };
    visit(this.root, 0);
    return out;
  }

  // Whether what a node holds is not read beside it: a control, an atomic
  // leaf or a node named by its own text.
  saysInside(n) {
    if (n.isText) return true;
    if (CONTROL_ROLES.has(n.role) || n.isAtomic) return true;
    return n.name !== "" && n.children.length > 0 && norm(n.text()) === norm(n.name);
  }

  // The nodes a reader meets as it reads on: the nodes of lines().
  readable() {
    const out = [];
    const visit = (n) => {
      out.push(n);
      if (this.saysInside(n)) return;
      for (const c of n.children) visit(c);
    };
    visit(this.root);
    return out;
  }

  // Equal trees give equal signatures: the tree has settled. Without the
  // focus, two trees are the same screen in the same state.
  signature({ focus = true } = {}) {
    const props = (n) => (focus ? n.props : Object.fromEntries(Object.entries(n.props).filter(([k]) => k !== "focused")));
    return this.nodes.map((n) => `${n.depth}|${n.role}|${n.name}|${JSON.stringify(props(n))}`).join("\n");
  }
}
