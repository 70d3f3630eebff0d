// What a student hears in the two languages the screen reader walk takes:
// the names of the controls it presses, the maths read in words, and what
// must be announced. The same words the phone app's walk holds its app to;
// a glyph after the words is today's caption, so that the walk still
// reaches every screen while a name is a glyph (and says so).

export const NAMES = {
  English: {
    english: ["English"],
    italiano: ["Italiano"],
    done: ["Done"],
    allow: ["Allow"],
    deny: ["Deny"],
    solver: ["Solver"],
    classic: ["Classic proportion"],
    continued: ["Continued proportion"],
    place_x: ["Place the x"],
    x_in_a: ["Put the x in a", "x → a"],
    x_in_b: ["Put the x in b", "x → b"],
    x_in_c: ["Put the x in c", "x → c"],
    enter: ["Enter", "→"],
    calculate: ["Calculate"],
    exact: ["Exact"],
    decimal: ["Decimal"],
    steps: ["Steps"],
    result: ["Result"],
    back: ["Back", "←"],
    settings: ["Settings", "⚙"],
    checker: ["Checker"],
    check: ["Check"],
    theory: ["Theory"],
    language_row: ["Language"],
    report_row: ["Send a report / feedback"],
    consent_row: [/^Manage consent/i],
    cancel: ["Cancel"],
    send: ["Send"],
  },
  Italiano: {
    english: ["English"],
    italiano: ["Italiano"],
    done: ["Fatto"],
    allow: ["Acconsenti"],
    deny: ["Nega"],
    solver: ["Risolutore"],
    classic: ["Proporzione classica"],
    continued: ["Proporzione continua"],
    place_x: ["Posiziona la x"],
    x_in_a: ["Metti la x in a", "x → a"],
    x_in_b: ["Metti la x in b", "x → b"],
    x_in_c: ["Metti la x in c", "x → c"],
    enter: ["Invio", "→"],
    calculate: ["Calcola"],
    exact: ["Intero"],
    decimal: ["Decimale"],
    steps: ["Passaggi"],
    result: ["Risultato"],
    back: ["Indietro", "←"],
    settings: ["Impostazioni", "⚙"],
    checker: ["Verificatore"],
    check: ["Verifica"],
    theory: ["Teoria"],
    language_row: ["Lingua / Language", "Lingua"],
    report_row: ["Invia una segnalazione / feedback"],
    consent_row: [/^Gestisci il consenso/i],
    cancel: ["Annulla"],
    send: ["Invia"],
  },
};

// The languages' own names, as the language screen lists them.
export const LANGUAGE_NAMES = ["English", "Español", "Français", "Italiano"];

// The interstitial's close control, in any of the four languages or as its glyph.
export const CLOSE_AD = /^(✕|×)$|close|chiudi|cerrar|fermer/i;

// Maths read in words: the results of the problems walked, the proportions
// above them, and the shapes of the boards.
export const SPOKEN = {
  English: {
    exact: "x equals 18 over 5",
    decimal: "x equals 3.6",
    proportion: "x is to 9 as 12 is to 30",
    formula: "a is to b as c is to d",
    classicBoard: "a is to b as c is to d",
    continuedBoard: "a is to x as x is to d",
    first: "x equals 15",
    continuedResult: "x equals 6",
  },
  Italiano: {
    exact: "x è uguale a 18 fratto 5",
    decimal: "x è uguale a 3,6",
    proportion: "x sta a 9 come 12 sta a 30",
    formula: "a sta a b come c sta a d",
    classicBoard: "a sta a b come c sta a d",
    continuedBoard: "a sta a x come x sta a d",
    first: "x è uguale a 15",
    continuedResult: "x è uguale a 6",
  },
};

// What must be heard as it changes: the verdict of a proportion that holds,
// and the status of a report whose send fails.
export const HEARD = {
  English: {
    verdict: "The proportion is correct",
    report: "The report could not be sent. Please try again later.",
  },
  Italiano: {
    verdict: "La proporzione è corretta",
    report: "Impossibile inviare la segnalazione. Per favore riprova più tardi.",
  },
};

export const EMPTY = { English: "empty", Italiano: "vuoto" };

export const REPORT_TEXT = "The fraction bar is hard to find.";

// A name is in words when a reader can say what it does: a word, a number,
// or a slot's letter with its value ("b: 9"), never a glyph or a lone letter
// ("←", "⚙", "√", "+/-", "/", "→", ".", "C", "x", "x → a").
export function inWords(name) {
  const text = String(name ?? "").trim();
  return /\p{L}{2,}/u.test(text) || /^[0-9]+$/.test(text) || /^[a-z]: \S/.test(text);
}

// A name that is only signs: what a reader should never meet on its own.
export function onlySigns(name) {
  const text = String(name ?? "").trim();
  return text !== "" && !/[\p{L}\p{N}]/u.test(text);
}
