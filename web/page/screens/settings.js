// The settings and what they lead to: the language, the consent and the
// feedback report.
import { h } from "../view.js";
import { page } from "./common.js";

function settings(v) {
  const rows = ["consenso", "lingua", "report", "le_nostre_app", "privacy", "contatti"];
  return page(v, "titolo", "settings", h("div", { class: "list" }, ...rows.map((r) => v.button(r, "row"))));
}

function language(v) {
  const chosen = v.label("Seleziona_la_lingua", "p", "muted center");
  const list = h("div", { class: "list languages", role: "group" }, ...v.grouped("lingue").map((n) => v.choice(n, "row language")));
  return page(v, "Titolo", "language", h("div", { class: "spacer" }), chosen, list, h("div", { class: "spacer" }), h("div", { class: "stack bottom" }, v.button("fatto", "primary big")));
}

function consent(v) {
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
  const field = h("textarea", { id: "descrizione", class: "field", "data-part": "descrizione", rows: "6" });
  v.parts.set("descrizione", field);
  v.field = field;
  v.painters.push((s) => {
    const text = s.parts.descrizione?.text ?? "";
    if (field.value !== text) field.value = text;
  });
  const title = v.label("descrizione_titolo", "label", "field-title");
  title.setAttribute("for", "descrizione");
  const status = v.label("stato", "p", "status");
  return page(v, "titolo", "report", title, field, status, h("div", { class: "stack bottom two" }, v.button("annulla", "secondary big"), v.button("invia", "primary big")));
}

export const ARRANGEMENTS = {
  Impostazioni: settings,
  Lingua: language,
  Seleziona_lingua: language,
  Consenso_annunci_personalizzati: consent,
  Report: report,
};
