// What every arrangement starts from: the header (the back control, the
// title, the settings control, each where the layout has it) over the
// screen's content.
import { h } from "../view.js";

export function header(v, titleName) {
  const row = h("header", { class: "header" });
  row.append(v.has("indietro") ? v.button("indietro", "icon") : h("span", { class: "icon-space" }));
  row.append(titleName ? v.focusable(titleName, v.label(titleName, "h1", "title")) : h("span", { class: "title" }));
  row.append(v.has("impostazioni") ? v.button("impostazioni", "icon") : h("span", { class: "icon-space" }));
  return row;
}

export function page(v, titleName, cls, ...content) {
  return h("div", { class: "page " + cls }, header(v, titleName), h("div", { class: "content" }, ...content));
}

// A label of maths shown only while the logic writes something in it.
export function optionalMath(v, name, cls) {
  const e = v.math(name, cls);
  v.painters.push((s) => {
    const empty = (s.parts[name]?.text ?? "") === "";
    if (e.hidden !== empty) e.hidden = empty;
  });
  return e;
}
