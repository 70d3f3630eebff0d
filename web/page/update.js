// A new version of the site, deployed while the page is open: its service
// worker installs beside the running one and waits, so this page keeps
// every file of its own version; the page says "A new version is ready —
// Reload", and Reload lets the new worker take over and loads the page
// again under it, at the same place (place.js keeps it). The page looks
// for a new version as it starts and whenever it is shown again, so an old
// version never stays for good.
const bar = document.getElementById("update");

export function watchUpdates({ words, keepPlace, say }) {
  if (!("serviceWorker" in navigator) || location.protocol === "file:") return;
  const sw = navigator.serviceWorker;
  // A page loaded before any worker ran has nothing to replace: the first
  // worker simply takes over.
  const hadController = sw.controller !== null;
  let asked = false;

  const offer = (waiting) => {
    if (!waiting || !sw.controller || bar.dataset.shown) return;
    bar.dataset.shown = "yes";
    const text = words("È pronta una nuova versione");
    const action = words("Ricarica");
    const message = document.createElement("span");
    message.textContent = text + " — ";
    const reload = document.createElement("button");
    reload.type = "button";
    reload.className = "button primary";
    reload.textContent = action;
    reload.addEventListener("click", () => {
      asked = true;
      keepPlace();
      waiting.postMessage({ type: "skipWaiting" });
    });
    bar.replaceChildren(message, reload);
    bar.hidden = false;
    say(`${text} — ${action}`);
  };

  sw.addEventListener("controllerchange", () => {
    // Only on the student's word (a first worker taking over changes nothing).
    if (asked || (hadController && bar.dataset.shown)) location.reload();
  });

  sw.register("sw.js")
    .then((reg) => {
      const installing = (worker) => {
        if (!worker) return;
        worker.addEventListener("statechange", () => {
          if (worker.state === "installed") offer(reg.waiting);
        });
      };
      offer(reg.waiting);
      installing(reg.installing);
      reg.addEventListener("updatefound", () => installing(reg.installing));
      const check = () => reg.update().catch(() => {});
      if (hadController) check();
      document.addEventListener("visibilitychange", () => {
        if (document.visibilityState === "visible") check();
      });
    })
    .catch(() => {});
}
