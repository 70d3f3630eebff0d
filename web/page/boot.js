// Compiles the app's WebAssembly module from the first moment: the page
// loads this before its other scripts, so the compiling runs while they
// load and parse. Where the browser cannot compile while downloading (a
// server that gives the file another type), it compiles the bytes.
const url = new URL("proporzioni.wasm", import.meta.url);

export const compiled = WebAssembly.compileStreaming(fetch(url, { credentials: "same-origin" })).catch(() =>
  fetch(url, { credentials: "same-origin" })
    .then((r) => r.arrayBuffer())
    .then((bytes) => WebAssembly.compile(bytes))
);
