// Feedback reports that are never lost: each is kept in an outbox in
// IndexedDB (the description and a PNG of the screen before), then the
// outbox is sent, oldest first, as multipart POSTs to the configured
// address. A report leaves the outbox only when the service answered 2xx;
// a redirect is a failure, so nothing is sent anywhere else.

const DB = "proporzioni";
const STORE = "outbox";

function open() {
  return new Promise((resolve, reject) => {
    const req = indexedDB.open(DB, 1);
    req.onupgradeneeded = () => req.result.createObjectStore(STORE, { keyPath: "id", autoIncrement: true });
    req.onsuccess = () => resolve(req.result);
    req.onerror = () => reject(req.error);
  });
}

function run(db, mode, work) {
  return new Promise((resolve, reject) => {
    const tx = db.transaction(STORE, mode);
    const result = work(tx.objectStore(STORE));
    tx.oncomplete = () => resolve(result.result);
    tx.onerror = () => reject(tx.error);
    tx.onabort = () => reject(tx.error);
  });
}

// The report address, when it is one this page may send to.
function endpoint(config) {
  try {
    const url = new URL(config.reportEndpoint);
    return url.protocol === "https:" || url.protocol === "http:" ? url : null;
  } catch {
    return null;
  }
}

export class Outbox {
  constructor(config) {
    this.url = endpoint(config);
    this.sending = null;
  }

  get busy() {
    return this.sending !== null;
  }

  async pending() {
    const db = await open();
    try {
      return await run(db, "readonly", (s) => s.getAll());
    } finally {
      db.close();
    }
  }

  // Keeps the report; true once this report was taken by the service.
  async submit(description, png) {
    let id = null;
    try {
      const db = await open();
      try {
        id = await run(db, "readwrite", (s) => s.add({ description, png, created: Date.now() }));
      } finally {
        db.close();
      }
    } catch {
      return false; // nowhere to keep it: the student is told to try later
    }
    const sent = await this.flush();
    return sent.has(id);
  }

  // Sends every waiting report once; the ids that were taken.
  flush() {
    if (this.sending) return this.sending.then(() => this.flush());
    this.sending = this.sendAll().finally(() => {
      this.sending = null;
    });
    return this.sending;
  }

  async sendAll() {
    const taken = new Set();
    if (!this.url) return taken;
    let reports;
    try {
      reports = await this.pending();
    } catch {
      return taken;
    }
    for (const r of reports) {
      if (!(await this.post(r))) break; // the service is unreachable: try again later
      taken.add(r.id);
      try {
        const db = await open();
        try {
          await run(db, "readwrite", (s) => s.delete(r.id));
        } finally {
          db.close();
        }
      } catch {
        // Still in the outbox: sent again next time, which beats losing it.
      }
    }
    return taken;
  }

  async post(report) {
    const form = new FormData();
    form.append("description", new Blob([report.description], { type: "text/plain; charset=utf-8" }));
    if (report.png) form.append("screenshot", report.png, "screen.png");
    const controller = new AbortController();
    const timer = setTimeout(() => controller.abort(), 15000);
    try {
      const response = await fetch(this.url, {
        method: "POST",
        body: form,
        redirect: "error",
        credentials: "omit",
        referrerPolicy: "no-referrer",
        signal: controller.signal,
      });
      return response.status >= 200 && response.status < 300;
    } catch {
      return false;
    } finally {
      clearTimeout(timer);
    }
  }
}

// A picture of the screen as it is now, drawn with the canvas API: each
// shown part and control as its box, its colours and its text.
export function picture(root) {
  const rect = root.getBoundingClientRect();
  const ratio = Math.min(window.devicePixelRatio || 1, 2);
  const canvas = document.createElement("canvas");
  canvas.width = Math.max(1, Math.round(rect.width * ratio));
  canvas.height = Math.max(1, Math.round(rect.height * ratio));
  const g = canvas.getContext("2d");
  g.scale(ratio, ratio);
  const page = getComputedStyle(document.body);
  g.fillStyle = page.backgroundColor;
  g.fillRect(0, 0, rect.width, rect.height);
  for (const e of root.querySelectorAll(".card, button, [data-part]")) {
    if (!e.checkVisibility || !e.checkVisibility()) continue;
    const r = e.getBoundingClientRect();
    const x = r.left - rect.left;
    const y = r.top - rect.top;
    const style = getComputedStyle(e);
    if (style.backgroundColor && style.backgroundColor !== "rgba(0, 0, 0, 0)") {
      g.fillStyle = style.backgroundColor;
      g.beginPath();
      g.roundRect(x, y, r.width, r.height, parseFloat(style.borderTopLeftRadius) || 0);
      g.fill();
    }
    if (e.children.length === 0 && e.textContent.trim() !== "") {
      g.fillStyle = style.color;
      g.font = `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
      g.textBaseline = "middle";
      g.textAlign = "center";
      g.fillText(e.textContent.trim(), x + r.width / 2, y + r.height / 2, r.width);
    }
  }
  return new Promise((resolve) => canvas.toBlob((b) => resolve(b), "image/png"));
}
