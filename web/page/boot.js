// Starts the app's core as early as the page allows: the WebAssembly is
// compiled while it downloads, and the module is created and its session
// started while the page's other scripts still load (the page loads this
// module on its own, ahead of them). The module's script is imported only
// after the compile has begun, so that the compile does not wait for that
// script to be parsed and run. What the core tells the page is held until
// the page takes it over (`attach`).
const url = new URL("proporzioni.wasm", import.meta.url);
// Where the browser cannot compile while downloading (a server that gives
// the file another type), the bytes are compiled once they are in.
const compiled = WebAssembly.compileStreaming(fetch(url, { credentials: "same-origin" })).catch(() =>
  fetch(url, { credentials: "same-origin" })
    .then((r) => r.arrayBuffer())
    .then((bytes) => WebAssembly.compile(bytes))
);

const query = new URLSearchParams(location.search);
export const developer = query.has("developer");

let page = null;
const held = { changed: false, frame: false, logs: [] };

// The core's calls, to the page once it is attached; before, a change or a
// frame is noted and the log kept (nothing else can come before the page).
const forCore = {
  screenOpened() {
    if (page) page.screenOpened();
    else held.changed = true;
  },
  changed() {
    if (page) page.changed();
    else held.changed = true;
  },
  wantFrame() {
    if (page) page.wantFrame();
    else held.frame = true;
  },
  keepScreenBefore() {
    if (page) page.keepScreenBefore();
  },
  sendReport(id, description) {
    if (page) page.sendReport(id, description);
  },
};

// An answer to share comes from a tap, so the page is attached by then.
function onShare(text, mathml) {
  if (page) page.share(text, mathml);
}

function onLog(level, category, line) {
  if (page) page.onLog(level, category, line);
  else held.logs.push([level, category, line]);
}

function instantiateWasm(imports, receive) {
  compiled
    .then((module) => WebAssembly.instantiate(module, imports))
    .then((instance) => receive(instance))
    .catch((e) => console.error("[proporzioni.host] the app's module does not start: " + e.message));
  return {};
}

// Where the app was before a reload of this tab (place.js keeps it).
export const PLACE_KEY = "proporzioni-place";
function keptPlace() {
  try {
    return sessionStorage.getItem(PLACE_KEY) ?? "";
  } catch {
    return ""; // storage refused: the app starts on its first screen
  }
}

// The board the address names (a teacher's link, the installed app's
// shortcuts, a text shared with it): the first of the parameters the core
// reads a board from, handed over as it stands; the core reads it.
function boardLink(core) {
  for (const name of JSON.parse(core.boardParameters())) {
    if (query.has(name)) return [name, query.get(name)];
  }
  return ["", ""];
}

// The core, its session started on the first screen (or the board a link
// names), or where it was before a reload.
export const started = import("./proporzioni.js")
  .then(({ default: createProporzioni }) => createProporzioni({ onLog, onShare, instantiateWasm }))
  .then((core) => {
    const [link, value] = boardLink(core);
    core.start(forCore, developer, keptPlace(), link, value);
    // Opened once: a reload of the page does not open the link's board again
    // over what the student did since.
    if (link) {
      const clean = new URL(location.href);
      for (const name of JSON.parse(core.boardParameters())) clean.searchParams.delete(name);
      history.replaceState(history.state, "", clean);
    }
    return core;
  });

// From now on the core's calls go to `handlers` (the page), and what came
// meanwhile is handed over first.
export function attach(handlers) {
  page = handlers;
  for (const line of held.logs) page.onLog(...line);
  held.logs = [];
  if (held.changed) page.changed();
  if (held.frame) page.wantFrame();
}
