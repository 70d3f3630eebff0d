// Runs before the page's first paint, while the app's scripts and its core
// still load: sizes the page for its window, and, when the page opens
// plainly on a window it has seen, puts on it the main menu as the app last
// drew it (kept in localStorage by app.js), so that the student sees the
// menu at once. The app replaces that drawing with its own view as soon as
// its core has drawn the first screen, in one task. A tap on the kept menu
// meanwhile is noted for the app to run; nothing else of the app works yet,
// and a screen reader is told the drawing is busy.
//
// A classic script, not a module, so that it runs where it stands in the
// body, before the first paint; what the app's modules need of it is on
// `self.proporzioniShell`. It adds the app's scripts to the page: at once
// when no kept menu shows, else once the kept menu's first frame is out, so
// that nothing of theirs (each response, each compile, the core's start)
// comes before that frame.
(() => {
  const KEY = "proporzioni-shell";
  const PLACE_KEY = "proporzioni-place"; // place.js's, for a reload
  const root = document.documentElement;

  // The page's sizing for its window: the type scale, and the classes the
  // arrangements read. Done here, once before the first paint, and on every
  // change of the window's size. The size is read once, before the writes:
  // a read after them would lay the page out again.
  let width = 0;
  let height = 0;
  function scale() {
    width = innerWidth;
    height = innerHeight;
    const s = Math.max(1, Math.min(1.6, width / 390, height / 844));
    root.style.setProperty("--scale", s.toFixed(3));
    root.classList.toggle("tablet", Math.min(width, height) >= 600);
    // Two columns side by side need the room for two: a window wider than
    // tall but narrower than a phone turned (a large zoom) keeps one.
    root.classList.toggle("wide", width > height && width >= 480);
    root.classList.toggle("compact", height < 500);
  }
  scale();
  addEventListener("resize", scale);

  // What the drawing depends on besides the window: the page's style sheets
  // and this script, whose names change with their contents in every build
  // (this one's with the names of the app's scripts it adds, which change
  // with everything they import, the core included).
  const build = [...document.querySelectorAll("head link[rel=stylesheet]"), document.currentScript].map((e) => e.getAttribute("href") ?? e.getAttribute("src")).join(" ");

  // The app: the core's WebAssembly (compiled while it downloads, boot.js),
  // its script, and the page's modules, which the app's first screen needs.
  const APP = [
    ["link", { rel: "preload", href: "proporzioni.wasm", as: "fetch", type: "application/wasm", crossOrigin: "anonymous" }],
    ["link", { rel: "modulepreload", href: "proporzioni.js" }],
    // Started on its own, ahead of the page's modules.
    ["script", { type: "module", src: "boot.js" }],
    ...["view.js", "math.js", "picture.js", "place.js", "screens/index.js", "screens/common.js", "screens/menus.js"].map((href) => ["link", { rel: "modulepreload", href }]),
    ["script", { type: "module", src: "app.js" }],
  ];
  function loadApp() {
    for (const [tag, attrs] of APP) document.head.append(Object.assign(document.createElement(tag), attrs));
  }
  const size = () => `${width}x${height}@${devicePixelRatio}`;
  const sizing = () => `${root.style.getPropertyValue("--scale")} ${["tablet", "wide", "compact"].filter((c) => root.classList.contains(c)).join(" ")}`;

  const shell = {
    KEY,
    build,
    size,
    sizing,
    // The container of the kept menu while it shows, else null.
    kept: null,
    // The controls tapped on the kept menu, in order.
    taps: [],
  };
  self.proporzioniShell = shell;

  function read() {
    try {
      // A link's board, the installed app's shortcut, the developer's panel:
      // the app opens elsewhere. A reload goes back where it was.
      if (location.search !== "" || sessionStorage.getItem(PLACE_KEY)) return null;
      const r = JSON.parse(localStorage.getItem(KEY) ?? "null");
      if (!r || r.build !== build || r.size !== size() || r.sizing !== sizing() || typeof r.markup !== "string" || typeof r.lang !== "string") return null;
      return r;
    } catch {
      return null; // storage refused, or not the app's JSON
    }
  }

  // The kept markup as elements, or null when it holds anything a drawing
  // of the menu never has. Style attributes come back through the element's
  // style (the page's policy refuses them in markup).
  function parse(markup) {
    const t = document.createElement("template");
    t.innerHTML = markup;
    const view = t.content.firstElementChild;
    if (!view || t.content.childNodes.length !== 1 || view.dataset.screen !== "Menu_Principale") return null;
    for (const e of [view, ...view.querySelectorAll("*")]) {
      if (/^(script|style|link|iframe|object|embed|img|form|input|textarea|a)$/i.test(e.localName)) return null;
      for (const a of e.getAttributeNames()) if (a.startsWith("on") || a === "style" || a === "href" || a === "src") return null;
      const css = e.getAttribute("data-kept-style");
      if (css !== null) {
        e.removeAttribute("data-kept-style");
        e.style.cssText = css;
      }
    }
    return view;
  }

  const record = read();
  const view = record && parse(record.markup);
  if (!view) {
    loadApp();
    return;
  }

  root.lang = record.lang;
  // The banner's strip stays free as it was (the ad itself comes with the app).
  if (record.banner) document.getElementById("banner-space").hidden = false;
  const kept = document.createElement("div");
  kept.className = "kept";
  kept.setAttribute("aria-busy", "true");
  kept.append(view);
  // A tap is noted for the app, which runs it once it is up; the app's own
  // handlers never see it.
  kept.addEventListener("click", (e) => {
    e.stopPropagation();
    const target = e.target.closest("[data-control]");
    if (target) shell.taps.push(target.dataset.control);
  });
  document.getElementById("screen").append(kept);
  shell.kept = kept;
  // The focus where the app put it (the menu's title), so that the app
  // taking over changes nothing on the screen, its ring included.
  if (typeof record.focus === "string") {
    const target = view.querySelector(`[data-part="${CSS.escape(record.focus)}"], [data-control="${CSS.escape(record.focus)}"]`);
    if (target) target.focus({ preventScroll: true });
  }

  // The first frame that shows the menu as it was drawn: its maths in the
  // maths' own font (which swaps in once loaded), so once that face is
  // loaded, the next frame. A message posted from the animation frame
  // arrives once that frame is out.
  const fonts = record.markup.includes("<math") ? document.fonts.load('1em "ProporzioniMath"').catch(() => null) : Promise.resolve();
  let loaded = false;
  const load = () => {
    if (loaded) return;
    loaded = true;
    document.removeEventListener("visibilitychange", hidden);
    loadApp();
  };
  // A page opened out of sight draws no frame until shown: the app does not
  // wait for it.
  const hidden = () => {
    if (document.visibilityState === "hidden") load();
  };
  document.addEventListener("visibilitychange", hidden);
  hidden();
  fonts.then(() =>
    requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => {
        // Unless the app's own view came first (a page shown only later).
        if (shell.kept) performance.mark("proporzioni-first-frame");
        load();
      };
      channel.port2.postMessage(0);
    })
  );
})();
