// One walk of the web app as a screen reader's user takes it: the page
// moved by keys alone (Tab, Shift+Tab, Enter, Space, Escape, typed digits),
// read through Chromium's accessibility tree, and each screen held to what
// a reader needs. A walk in the reader's mode reads and checks the tree and
// the contrast; one in the layout mode (a zoomed or turned window) takes
// the same way and checks that nothing is cut and every control is in view.
import { AxTree, norm } from "./ax_tree.mjs";
import { inPage, places, cutTexts, lowContrast } from "./ax_page.mjs";
import { NAMES, SPOKEN, HEARD, EMPTY, LANGUAGE_NAMES, CLOSE_AD, inWords, onlySigns } from "./a11y_words.mjs";

// A screen or control the walk needs is not there: the run stops, and says so.
export class Stuck extends Error {}

// The walk itself cannot go on (the page never settled, the browser went).
export class Broke extends Error {}

const SETTLE_ROUNDS = 200;
const SLOT_NAME = /^([abcd]): /;

export class Results {
  constructor(out) {
    this.out = out;
    this.total = 0;
    this.failures = []; // [run, screen, check, detail]
    this.all = []; // [check, ok, detail], in order
  }
  record(run, screen, check, ok, detail) {
    this.total++;
    this.all.push([check, ok, detail]);
    this.out(`  ${ok ? "ok  " : "FAIL"} ${check}: ${detail}`);
    if (!ok) this.failures.push([run, screen, check, detail]);
    return ok;
  }
}

const said = (nodes) => nodes.map((n) => (n ? `${n.role} "${n.name}"` : "nothing")).join(", ") || "nothing";
const controls = (n) => `${n} control${n === 1 ? "" : "s"}`;
const quote = (list) => list.map((x) => `"${x}"`).join(", ");
const beforeInPath = (a, b) => {
  for (let i = 0; i < Math.min(a.length, b.length); i++) if (a[i] !== b[i]) return a[i] < b[i];
  return a.length < b.length;
};

export class Walk {
  constructor({ app, cdp, results, run, lingua, out, mode, contrast = true }) {
    Object.assign(this, { app, cdp, results, run, lingua, out, mode, contrast });
    this.names = NAMES[lingua];
    this.spoken = SPOKEN[lingua];
    this.heard = HEARD[lingua];
    this.screen = "start";
    this.heading = null; // a screen's line, printed with its first check
    this.tree = null;
  }

  static async open({ app, results, run, lingua, out, mode, contrast }) {
    const cdp = await app.context.newCDPSession(app.page);
    await cdp.send("Accessibility.enable");
    const w = new Walk({ app, cdp, results, run, lingua, out, mode, contrast });
    await w.settle();
    return w;
  }

  get reader() {
    return this.mode === "reader";
  }

  // ---- waiting --------------------------------------------------------------

  // The page is idle (the probe says no task, ad request or send is under
  // way and a frame has been drawn after the last change) and its tree
  // reads the same twice over: what a reader gets now is what it keeps.
  async settle() {
    let last = null;
    for (let i = 0; i < SETTLE_ROUNDS; i++) {
      await this.app.wait();
      await this.app.settle();
      const tree = await AxTree.read(this.cdp);
      const signature = tree.signature();
      if (signature === last) {
        this.tree = tree;
        return tree;
      }
      last = signature;
    }
    throw new Broke(`the page's tree never settled on ${this.screen}`);
  }

  // ---- moving ---------------------------------------------------------------

  async key(name, { shift = false } = {}) {
    const before = this.tree;
    await this.app.page.keyboard.press(shift ? `Shift+${name}` : name);
    await this.settle();
    return before;
  }

  async type(text) {
    const before = this.tree;
    await this.app.page.keyboard.type(text);
    await this.settle();
    return before;
  }

  focused() {
    return this.tree.focused();
  }

  matches(node, key) {
    if (!node) return false;
    const names = this.names[key] || [key];
    return names.some((want) => (typeof want === "string" ? norm(node.name) === norm(want) : want.test(node.name)));
  }

  find(key) {
    const node = this.tree.find(this.names[key] || [key], { controls: true });
    if (!node) throw new Stuck(`no control "${(this.names[key] || [key])[0]}" on ${this.screen}`);
    return node;
  }

  // Tab on until the focus is on what `found` accepts, as a keyboard user
  // does; radio buttons of a group take one Tab stop and arrows between
  // them. When Tab never gets there, that is a finding, and the walk goes
  // on the way a reader's own command does: it moves the focus there.
  async reach(found, what, target) {
    if (found(this.focused())) return;
    const most = this.tree.controls().length + 3;
    let nothing = 0;
    for (let i = 0; i < most; i++) {
      await this.key("Tab");
      const f = this.focused();
      if (found(f)) return;
      const group = target && target.role === "radio" && f && f.role === "radio" ? radioGroup(f) : null;
      if (group && group === radioGroup(this.tree.byBackend(target.backendId))) {
        const radios = [...group.walk()].filter((n) => n.role === "radio").length;
        for (let j = 0; j < radios && !found(this.focused()); j++) await this.key("ArrowDown");
        if (found(this.focused())) return;
      }
      nothing = f ? 0 : nothing + 1;
      if (nothing === 3) break;
    }
    this.ok("walk", false, `Tab never reaches ${what}`);
    const node = target ? this.tree.byBackend(target.backendId) : null;
    if (!node) throw new Stuck(`Tab never reaches ${what} on ${this.screen}`);
    await this.cdp.send("DOM.focus", { backendNodeId: node.backendId });
    await this.settle();
  }

  async reachKey(key) {
    const target = this.find(key);
    await this.reach((n) => this.matches(n, key) && n.isControl, `"${target.name}"`, target);
  }

  // Presses a control as a keyboard user does: Tab to it, then Enter, or
  // Space on a radio button or a check box (where Enter does nothing).
  // Returns the tree from before the first key, to see what the press
  // changed (the arrows that reach a radio button already choose it).
  async press(key) {
    const before = this.tree;
    await this.reachKey(key);
    const f = this.focused();
    const space = f && ["radio", "checkbox", "switch", "menuitemradio", "menuitemcheckbox"].includes(f.role);
    await this.key(space ? "Space" : "Enter");
    return before;
  }

  async pressNode(node, what) {
    const before = this.tree;
    await this.reach((n) => n && n.backendId === node.backendId, what, node);
    await this.key("Enter");
    return before;
  }

  slot(letter) {
    const node = this.tree.controls().find((n) => SLOT_NAME.test(n.name) && n.name[0] === letter);
    if (!node) throw new Stuck(`no slot ${letter} on ${this.screen}`);
    return node;
  }

  // Fills a board slot on the keypad: the slot pressed, the digits pressed
  // as keys of the keypad (or typed), and Enter.
  async fill(letter, value, { check = false, typed = true } = {}) {
    await this.pressNode(this.slot(letter), `slot ${letter}`);
    if (check) {
      await this.checkScreen(`keypad for ${letter}`);
      this.checkDisplay(letter);
    }
    const before = this.tree;
    for (const ch of value) {
      if (typed) await this.type(ch);
      else await this.press(ch);
    }
    if (check) this.checkAnnounced(value, before, "the display");
    await this.press("enter");
  }

  // ---- reading --------------------------------------------------------------

  ok(check, ok, detail) {
    if (this.heading) this.out(this.heading);
    this.heading = null;
    return this.results.record(this.run, this.screen, check, ok, detail);
  }

  show(screen) {
    this.heading = null;
    this.screen = screen;
    this.openFocus = this.focused();
    if (!this.reader) {
      const { width: w, height: h } = this.app.page.viewportSize();
      this.out(`\n== [${this.run}] ${screen} (${w} x ${h})`);
      return;
    }
    this.out(`\n== [${this.run}] ${screen}`);
    for (const line of this.tree.lines()) this.out("  " + line);
    const f = this.focused();
    this.out("  focused: " + (f ? f.label() : "nothing (the document)"));
  }

  // A screen passed on the way, whose tree was read before: named for the
  // checks made on it, its tree not printed again.
  at(screen) {
    this.screen = screen;
    this.openFocus = this.focused();
    this.heading = `\n== [${this.run}] ${screen}`;
  }

  // The checks every screen is held to, in the walk's mode.
  async checkScreen(screen) {
    this.show(screen);
    if (this.reader) {
      this.checkFocus();
      this.checkNames();
      this.checkNoise();
      await this.checkTabOrder();
      if (this.contrast) await this.checkContrast();
    } else {
      await this.checkCut();
      await this.checkInView();
    }
  }

  // Focus on the document, or on a node without a name, is focus on
  // nothing a reader can say.
  checkFocus() {
    const f = this.focused();
    const named = f && f.name.trim() !== "" && f.role !== "generic" && f.role !== "none";
    this.ok("focus", !!named, named ? `on ${f.label()}` : f ? `on ${f.label()}, which says nothing` : "on nothing (the document)");
  }

  checkNames() {
    // A group a reader says by its name when it has one; a set of radio
    // buttons always has one. (The interstitial's dialog has its own check.)
    const bad = [
      ...this.tree.nodes.filter((n) => (n.isControl || n.isDisabledControl) && !this.tree.insideControl(n) && !inWords(n.name)),
      ...this.tree.nodes.filter((n) => (n.role === "radiogroup" || ((n.role === "group" || n.role === "region") && n.name.trim() !== "")) && !inWords(n.name)),
    ];
    this.ok("named in words", bad.length === 0, bad.length === 0 ? "every control and group" : "not in words: " + bad.map((n) => n.label()).join(", "));
  }

  // A reader meets no signs on their own, no "AD" marks, and no pictures or
  // maths without words.
  checkNoise() {
    const noise = this.tree
      .readable()
      .filter((n) => (n.isText && (onlySigns(n.name) || n.name.trim().toUpperCase() === "AD")) || (n.isAtomic && !inWords(n.name)) || (!n.isControl && !n.isDisabledControl && onlySigns(n.name)));
    this.ok("no separators or decorations", noise.length === 0, noise.length === 0 ? "none in the tree" : "in the tree: " + noise.map((n) => n.label()).join(", "));
  }

  // Tab visits every control once, in reading order (the tree's), going on
  // from the item with the focus; Shift+Tab the same way back. Radio buttons
  // of one group are one stop.
  async checkTabOrder() {
    const order = this.tabStops(this.tree);
    const start = this.focused();
    // From nothing (the focus lost) Tab may go on from where it was lost:
    // that loss is the focus check's finding, and any start will do here.
    const firstIndex = start ? order.findIndex((stop) => stop.some((n) => beforeInPath(start.path, n.path) && n.backendId !== start.backendId)) : -1;
    const from = start ? start.label() : "the document";
    const forward = await this.tabCycle(false, order.length);
    const begin = Math.max(0, firstIndex);
    const expected = [...order.slice(begin), ...order.slice(0, begin)];
    const fits = (seen, stops) => seen.length === stops.length && seen.every((n, i) => n && stops[i].some((s) => s.backendId === n.backendId));
    const rotation = (seen) => {
      const i = order.findIndex((stop) => seen[0] && stop.some((s) => s.backendId === seen[0].backendId));
      return i >= 0 && fits(seen, [...order.slice(i), ...order.slice(0, i)]);
    };
    const orderSaid = said(order.map((s) => s[0]));
    let detail;
    const good = start ? fits(forward, expected) : rotation(forward);
    if (good) detail = `${controls(forward.length)} in reading order from ${from}`;
    else if (rotation(forward)) detail = `from ${from} Tab goes first to ${said(forward.slice(0, 1))}, not on to ${said(expected[0].slice(0, 1))}`;
    else detail = `Tab visits ${said(forward)}; the screen reads ${orderSaid}`;
    this.ok("Tab in reading order", good, detail);
    const backward = (await this.tabCycle(true, order.length)).reverse();
    const back = rotation(backward);
    this.ok("Shift+Tab in reverse order", back, back ? `${controls(backward.length)} in reverse order` : `Shift+Tab visits ${said([...backward].reverse())}; the screen reads ${orderSaid}`);
  }

  tabStops(tree) {
    const stops = [];
    for (const n of tree.controls()) {
      const last = stops[stops.length - 1];
      if (n.role === "radio" && last && last[0].role === "radio" && radioGroup(last[0]) === radioGroup(n)) last.push(n);
      else stops.push([n]);
    }
    return stops;
  }

  // The nodes Tab (or Shift+Tab) visits from where the focus is, until it
  // comes round to the first again; a Tab onto the document (out of the
  // page and back) is passed over. `each` runs at every stop.
  async tabCycle(shift, most, each = null) {
    const seen = [];
    let nothing = 0;
    for (let i = 0; i < 2 * most + 4; i++) {
      await this.key("Tab", { shift });
      const f = this.focused();
      if (!f) {
        if (++nothing === 3) break;
        continue;
      }
      nothing = 0;
      if (seen.length && f.backendId === seen[0].backendId) break;
      seen.push(f);
      if (each) await each(f);
    }
    return seen;
  }

  async checkContrast() {
    for (const scheme of ["light", "dark"]) {
      await this.app.theme(scheme);
      await this.app.settle();
      const low = await inPage(this.cdp, [], lowContrast);
      this.ok(`contrast, ${scheme}`, low.length === 0, low.length === 0 ? "every text at 4.5 : 1 (large 3 : 1) or more" : low.map((l) => `"${l.text}" ${l.ratio} : 1 (${l.fg} on ${l.bg}, needs ${l.need})`).join("; "));
    }
    await this.app.theme("light");
    await this.settle();
  }

  // ---- the layout mode ------------------------------------------------------

  async checkCut() {
    const faults = await inPage(this.cdp, [], cutTexts);
    this.ok("nothing cut", faults.length === 0, faults.length === 0 ? "every text whole, in its box and the window" : faults.join("; "));
  }

  // Every control Tab reaches is in the window when it has the focus and a
  // touch at its centre reaches it (a text field, which may be taller than
  // the room left, at least at its centre); and on a screen with a header
  // (Back before the title) the title and Back stay in the window while the
  // screen scrolls under them.
  async checkInView() {
    const heading = this.tree.nodes.find((n) => n.role === "heading" && n.props.level === 1) ?? null;
    const back = this.tree.find(this.names.back, { controls: true });
    const fixed = heading && back && beforeInPath(back.path, heading.path) ? [heading, back] : [];
    const outOfView = [];
    let moved = null;
    await this.tabCycle(false, this.tree.controls().length, async (f) => {
      const [at, ...header] = await inPage(this.cdp, [f.backendId, ...fixed.map((n) => n.backendId)], places);
      const whole = at && (at.inWindow || at.rect[2] > at.window[0] || at.rect[3] > at.window[1] || f.role === "textbox");
      if (at && (!at.reached || !whole)) {
        outOfView.push(`${said([f])} at ${at.rect[0]},${at.rect[1]} ${at.rect[2]} x ${at.rect[3]}` + (at.reached ? " (not whole in the window)" : ` (a touch at its centre reaches ${at.hit})`));
      }
      header.forEach((h, i) => {
        if (!moved && h && !h.inWindow) moved = `after Tab to ${said([f])}, ${said([fixed[i]])} is at y = ${h.rect[1]}, out of the window`;
      });
    });
    this.ok("every control in view when focused", outOfView.length === 0, outOfView.length === 0 ? "each one whole in the window and reached" : outOfView.join("; "));
    if (fixed.length) this.ok("title and Back stay in place", moved === null, moved ?? `${said(fixed)} in place at every Tab`);
  }

  // ---- what a screen says ---------------------------------------------------

  // The board reads as one proportion: a group named in words by its shape,
  // its four slots named by letter and value ("b: 9", "a: empty").
  checkBoard(shape, values = null) {
    if (!this.reader) return;
    const words = this.spoken[shape];
    const groups = this.tree.nodes.filter((n) => n.role === "group" && [...n.walk()].some((c) => c !== n && SLOT_NAME.test(c.name)));
    const group = groups[0] ?? null;
    const named = group !== null && norm(group.name).includes(norm(words));
    this.ok("board as one group in words", named, group === null ? "no group holds the slots" : named ? group.label() : `${group.label()}, not "… ${words}"`);
    if (values === null) return;
    const want = [..."abcd"].map((letter, i) => `${letter}: ${values[i] || EMPTY[this.lingua]}`);
    const slots = this.tree.nodes.filter((n) => SLOT_NAME.test(n.name) && !this.tree.insideControl(n)).map((n) => n.name);
    const same = slots.length === want.length && slots.every((s, i) => norm(s) === norm(want[i]));
    this.ok("slots by letter and value", same, same ? quote(want) : `slots read ${slots.length ? quote(slots) : "nothing"}, not ${quote(want)}`);
  }

  // The keypad's display says which slot it fills.
  checkDisplay(letter) {
    if (!this.reader) return;
    const hit = this.tree.nodes.find((n) => !n.isControl && n.name.startsWith(`${letter}: `));
    this.ok("display names its slot", !!hit, hit ? hit.label() : `no display reads "${letter}: …"`);
  }

  // The chosen one of a set is checked (or pressed), the others not, each
  // a toggle, radio button or check box.
  checkChecked(keys, on) {
    if (!this.reader) return;
    const nodes = keys.map((k) => [k, this.tree.find(this.names[k] || [k], { controls: true })]);
    const missing = nodes.filter(([, n]) => !n).map(([k]) => k);
    if (missing.length) return this.ok("checked state", false, "not found: " + missing.join(", "));
    const wrong = [];
    for (const [k, n] of nodes) {
      if (n.checked === null) wrong.push(`${n.label()} is not a toggle, radio button or check box`);
      else if (n.checked !== (k === on)) wrong.push(`${n.label()}`);
    }
    const chosen = nodes.find(([k]) => k === on)[1];
    this.ok("checked state", wrong.length === 0, wrong.length === 0 ? `"${chosen.name}" checked, the rest not` : wrong.join("; "));
  }

  // The maths is there in words: a node named (or described) by them.
  checkSpoken(...keys) {
    if (!this.reader) return;
    for (const key of keys) {
      const want = this.spoken[key];
      const hit = this.tree.nodes.find((n) => norm(n.name).includes(norm(want)) || norm(n.description).includes(norm(want)));
      this.ok("read in words", !!hit, hit ? `${hit.label()} reads "${want}"` : `nothing reads "${want}"`);
    }
  }

  // The answer is what the focus lands on as the result opens, so a reader
  // says it at once.
  checkAnswerHeard(key) {
    if (!this.reader) return;
    const want = this.spoken[key];
    const f = this.openFocus;
    const heard = !!f && (norm(f.name).includes(norm(want)) || norm(f.text()).includes(norm(want)));
    this.ok("answer said as it opens", heard, heard ? `the focus is on ${f.label()}` : `the focus is on ${f ? f.label() : "nothing"}, not on "${want}"`);
  }

  // A change the student must hear: the text comes into a live region that
  // was in the tree before the change (a region that appears with its text
  // is not read), or an alert appears with it.
  checkAnnounced(text, before, what = "", after = this.tree) {
    if (!this.reader) return;
    const want = norm(text);
    const earlier = new Map(before.liveRegions().map((r) => [r.node.backendId, norm(r.text)]));
    const now = after.liveRegions();
    const region = now.find((r) => earlier.has(r.node.backendId) && norm(r.text).includes(want) && !earlier.get(r.node.backendId).includes(want));
    const alert = after.nodes.find((n) => (n.role === "alert" || n.role === "alertdialog") && !before.byBackend(n.backendId) && norm(n.text()).includes(want));
    const late = now.find((r) => !earlier.has(r.node.backendId) && norm(r.text).includes(want));
    const shown = after.nodes.find((n) => norm(n.name).includes(want) || (n.isText && norm(n.name).includes(want)));
    const about = what ? `${what}'s "${text}"` : `"${text}"`;
    let detail;
    if (region) detail = `${about} comes into ${region.node.label()}`;
    else if (alert) detail = `${about} comes as ${alert.label()}`;
    else if (late) detail = `${about} is in ${late.node.label()}, a live region that came with it (not read)`;
    else if (shown) detail = `${about} shows in ${shown.label()}, in no live region`;
    else detail = `${about} is nowhere in the tree`;
    this.ok("announced", !!(region || alert), detail);
  }

  // While the interstitial shows, only it is in the tree: a modal dialog
  // named in words, its close control with the focus, which Tab and
  // Shift+Tab keep inside it; and a touch on the screen behind reaches
  // nothing of it. `behind` is the tree of the screen it covers.
  async checkInterstitial(behind) {
    await this.checkScreen("interstitial");
    const close = this.tree.find([CLOSE_AD], { controls: true });
    if (!this.reader) return close;
    const dialog = this.tree.nodes.find((n) => n.role === "dialog" || n.role === "alertdialog") ?? null;
    const good = dialog && dialog.props.modal === true && inWords(dialog.name);
    this.ok("a modal dialog in words", !!good, !dialog ? "no dialog in the tree" : good ? dialog.label() : `${dialog.label()}: ${dialog.props.modal === true ? "" : "not modal; "}${inWords(dialog.name) ? "" : "no name in words"}`.replace(/; $/, ""));
    const outside = dialog ? this.tree.controls().filter((n) => !n.within(dialog)) : this.tree.controls();
    this.ok("modal", dialog !== null && outside.length === 0, dialog === null ? "no dialog" : outside.length === 0 ? "only the dialog's controls in the tree" : "the screen behind shows: " + outside.map((n) => n.label()).join(", "));
    const f = this.focused();
    // Within the dialog of the tree the node comes from.
    const inside = (n) => {
      for (let a = n; a && dialog; a = a.parent) if (a.backendId === dialog.backendId) return true;
      return false;
    };
    this.ok("focus in the dialog", inside(f) && f.isControl, inside(f) ? `on ${f.label()}` : `on ${f ? f.label() : "nothing"}`);
    const escaped = [];
    const count = dialog ? this.tree.controls(dialog).length : 1;
    for (const shift of [false, true]) {
      for (let i = 0; i < count + 2; i++) {
        await this.key("Tab", { shift });
        // Out of the page to the browser's own controls is no way to the
        // screen behind; onto the page outside the dialog is.
        const now = this.focused();
        if (now && !inside(now)) escaped.push(`${shift ? "Shift+Tab" : "Tab"} to ${now.label()}`);
      }
    }
    this.ok("focus trapped", dialog !== null && escaped.length === 0, escaped.length === 0 ? `Tab and Shift+Tab stay in the dialog` : escaped.slice(0, 3).join("; "));
    const under = behind.controls().filter((n) => n.backendId !== null);
    const at = await inPage(this.cdp, under.map((n) => n.backendId), places);
    const hits = under.filter((n, i) => at[i] && at[i].reached).map((n) => n.label());
    this.ok("modal to the pointer", hits.length === 0, hits.length === 0 ? "a touch reaches nothing behind it" : "a touch reaches " + hits.join(", "));
    return this.tree.find([CLOSE_AD], { controls: true });
  }

  // After the interstitial the focus is back on the screen: on a named
  // node of it, not on the document.
  checkFocusReturned() {
    if (!this.reader) return;
    const f = this.openFocus;
    const back = !!f && f.name.trim() !== "" && f.role !== "generic";
    this.ok("focus returned", back, back ? `on ${f.label()}` : `on ${f ? f.label() : "nothing (the document)"}`);
  }

  // A slot that holds the fixed x of the continued board: a reader is told
  // it cannot be pressed (no control, or one unavailable), or its press says
  // why; a press that does nothing, silently, is a finding.
  async checkFixedSlot(letter) {
    if (!this.reader) return;
    const slot = this.tree.nodes.find((n) => SLOT_NAME.test(n.name) && n.name[0] === letter);
    if (!slot) return this.ok("fixed slot", false, `no slot ${letter}`);
    if (!slot.isControl) return this.ok("fixed slot", true, `${slot.label()} is not offered as a press`);
    const before = await this.pressNode(slot, `slot ${letter}`);
    const changed = before.signature({ focus: false }) !== this.tree.signature({ focus: false });
    const spoke = this.tree.liveRegions().some((r) => {
      const was = before.liveRegions().find((b) => b.node.backendId === r.node.backendId);
      return was && norm(was.text) !== norm(r.text) && norm(r.text) !== "";
    });
    this.ok("fixed slot", changed || spoke, spoke ? `pressing ${slot.label()} says why` : changed ? `pressing ${slot.label()} changes the screen` : `${slot.label()} offers a press that does nothing`);
    // Pressed, it opened the keypad: back to the board.
    if (changed && this.tree.find(this.names.enter, { controls: true })) await this.press("back");
  }
}

// The group a radio button belongs to: its radio group, or what holds it.
function radioGroup(n) {
  if (!n) return null;
  for (let a = n.parent; a; a = a.parent) if (a.role === "radiogroup") return a;
  return n.parent;
}

export { LANGUAGE_NAMES };
