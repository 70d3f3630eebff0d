// The screens that lead somewhere: the main menu, the solver menu, the
// theory menu, and the two messages a solve can end on.
import { h, figure } from "../view.js";
import { page } from "./common.js";

function menu(v) {
  // The motto is read as the state says it in words, not sign by sign.
  const motto = h("div", { class: "hero-formula", role: "img" });
  let drawn = null;
  v.painters.push((s) => {
    const f = s.figures.motto;
    if (!f || f.text + "\u0000" + f.words === drawn) return;
    drawn = f.text + "\u0000" + f.words;
    motto.replaceChildren(figure(f.tree));
    motto.setAttribute("aria-label", f.words);
  });
  return page(
    v,
    null,
    "menu",
    // The app's name under its motto, as the phone app sets them.
    h("div", { class: "hero" }, motto, v.focusable("titolo", v.label("titolo", "h1", "hero-title"))),
    h("div", { class: "actions" }, v.button("risolutore", "primary big"), v.button("verificatore", "secondary big"), v.button("teoria", "secondary big"), v.button("cronologia", "secondary big"))
  );
}

// A choice between the two kinds of proportion, each drawn with its shape.
function choice(v, control) {
  const b = v.button(control, "secondary big choice");
  const shape = h("span", { class: "choice-formula", "aria-hidden": "true" });
  b.append(shape);
  let drawn = null;
  v.painters.push((s) => {
    const f = s.figures[control];
    if (!f || f.text === drawn) return;
    drawn = f.text;
    shape.replaceChildren(figure(f.tree, false));
  });
  return b;
}

function solverMenu(v) {
  return page(
    v,
    "titolo",
    "choices",
    v.label("sottotitolo", "p", "muted center"),
    h("div", { class: "actions" }, choice(v, "classica"), choice(v, "continua")),
    h("div", { class: "spacer" }),
    h("div", { class: "stack bottom" }, v.button("cronologia", "secondary big"))
  );
}

function theory(v) {
  return page(v, "titolo", "choices", h("div", { class: "actions" }, choice(v, "classica"), choice(v, "continua")));
}

function message(v, kind) {
  const back = v.button("indietro", "secondary big labelled-back");
  const words = h("span", { class: "back-words" });
  back.append(words);
  v.painters.push((s) => {
    const w = s.controls.indietro?.words ?? "";
    if (words.textContent !== w) words.textContent = w;
  });
  return h(
    "div",
    { class: "page message" },
    h("header", { class: "header" }, h("span", { class: "icon-space" }), h("span", { class: "title" }), h("span", { class: "icon-space" })),
    h(
      "div",
      { class: "content" },
      h("div", { class: "spacer" }),
      h("div", { class: "message-card " + kind }, h("div", { class: "message-icon", "aria-hidden": "true" }, kind === "no-x" ? "?" : "!"), v.focusable("messaggio", v.label("messaggio", "h1", "message-text"))),
      h("div", { class: "spacer" }),
      h("div", { class: "stack bottom" }, back)
    )
  );
}

export const MENUS = {
  Menu_Principale: menu,
  Menu_risolutore: solverMenu,
  Teoria: theory,
  Non_posizionata_x: (v) => message(v, "no-x"),
  Proporzione_impossibile: (v) => message(v, "impossible"),
};
