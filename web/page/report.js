// Feedback reports that are never lost and never doubled. Each report gets an
// id (a UUID) and is kept with it in an outbox in IndexedDB, beside its
// description and a PNG of the screen before; the outbox is then sent, oldest
// first, as multipart POSTs (`id`, `description`, `screenshot`) with the id
// also in the header Report-Id, the same on every retry, so that the service
// can drop a second copy (an answer lost to a reload or to missing CORS
// headers makes the page send again). A report leaves the outbox only when
// the service answered 2xx; a redirect is a failure, so nothing is sent
// anywhere else.
//
// One tab at a time sends (a Web Lock): a report is posted only by the tab
// that holds the lock, so two tabs never post the same one. A stored record
// that is not a report (damaged storage) is moved to a store of its own,
// logged once, and the reports after it still go. Where the report cannot be
// kept (the storage quota is full, IndexedDB fails) it is sent from memory,
// and waits there for the rest of the session.

const DB = "proporzioni";
const VERSION = 2;
const OUTBOX = "outbox";
// What was set aside: a moved record as { key, why, at, record } under a
// number; a record that could not even be copied stays in the outbox, marked
// by an entry { key, why, at } under the key ["left", its key].
const SET_ASIDE = "set_aside";
const LEFT = "left";
const LOCK = "proporzioni-outbox";
const UUID = /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/;
const PNG = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
const SEND_LIMIT_MS = 15000;

function warn(line) {
  console.warn("[proporzioni.host] " + line);
}

function reason(error) {
  if (!error) return "unknown error";
  return error.message ? `${error.name}: ${error.message}` : String(error.name || error);
}

// crypto.randomUUID exists only in secure contexts; a phone on the local
// network opens the page over plain http.
function uuid() {
  if (crypto.randomUUID) return crypto.randomUUID();
  const b = crypto.getRandomValues(new Uint8Array(16));
  b[6] = (b[6] & 0x0f) | 0x40;
  b[8] = (b[8] & 0x3f) | 0x80;
  const h = Array.from(b, (x) => x.toString(16).padStart(2, "0")).join("");
  return `${h.slice(0, 8)}-${h.slice(8, 12)}-${h.slice(12, 16)}-${h.slice(16, 20)}-${h.slice(20)}`;
}

function open() {
  return new Promise((resolve, reject) => {
    const req = indexedDB.open(DB, VERSION);
    req.onupgradeneeded = () => {
      const db = req.result;
      if (!db.objectStoreNames.contains(OUTBOX)) db.createObjectStore(OUTBOX, { keyPath: "id", autoIncrement: true });
      if (!db.objectStoreNames.contains(SET_ASIDE)) db.createObjectStore(SET_ASIDE, { autoIncrement: true });
    };
    req.onsuccess = () => {
      // A newer page in another tab may need to upgrade the database.
      req.result.onversionchange = () => req.result.close();
      resolve(req.result);
    };
    req.onerror = () => reject(req.error);
  });
}

// One transaction: `work` makes its requests; the result is what `work`
// returned (a request's result once the transaction has completed).
function run(db, stores, mode, work) {
  return new Promise((resolve, reject) => {
    const tx = db.transaction(stores, mode);
    let out;
    try {
      out = work(tx);
    } catch (e) {
      try {
        tx.abort();
      } catch {
        // already over
      }
      reject(e);
      return;
    }
    tx.oncomplete = () => resolve(out instanceof IDBRequest ? out.result : out);
    tx.onerror = (e) => reject(e.target.error);
    tx.onabort = () => reject(tx.error);
  });
}

async function withDb(work) {
  const db = await open();
  try {
    return await work(db);
  } finally {
    db.close();
  }
}

// Why a stored record is not a report that can be sent, or null.
function damage(r) {
  if (r === null || typeof r !== "object" || Array.isArray(r)) return "it is not a report";
  if (typeof r.description !== "string" || /^[ \t\r\n]*$/.test(r.description)) return "it has no description";
  if (r.png != null && !(r.png instanceof Blob)) return "its screenshot is not an image";
  if (r.reportId !== undefined && (typeof r.reportId !== "string" || !UUID.test(r.reportId))) return "its id is damaged";
  return null;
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
    // Reports that could not be kept, sent from here.
    this.memory = [];
    // The last report submitted, until the student has seen it sent: the
    // same text again is a retry of it, not a new report.
    this.last = null;
    // Stored records set aside for this session only (the set-aside store
    // could not take them either).
    this.skipped = new Set();
    // Ids given this session to records kept before reports had ids, where
    // the id could not be stored with them.
    this.given = new Map();
    this.unreadable = false;
  }

  get busy() {
    return this.sending !== null;
  }

  // The reports that wait: those in the outbox, then those in memory.
  async pending() {
    let stored = [];
    try {
      stored = await withDb((db) => run(db, OUTBOX, "readonly", (tx) => tx.objectStore(OUTBOX).getAll()));
    } catch {
      // nothing to read
    }
    return [...stored, ...this.memory];
  }

  // Keeps the report and sends what waits; true once this report was taken
  // by the service (in this pass, an earlier one or another tab's).
  async submit(description, png) {
    let report = this.last && this.last.description === description ? this.last : null;
    if (report === null) {
      report = { reportId: uuid(), description, png, created: Date.now() };
      try {
        report.key = await withDb((db) =>
          run(db, OUTBOX, "readwrite", (tx) => tx.objectStore(OUTBOX).add({ reportId: report.reportId, description, png, created: report.created })),
        );
      } catch (e) {
        const kept = this.url !== null;
        warn(`report ${report.reportId} could not be kept (${reason(e)})` + (kept ? "; it is sent from memory" : " and no report service is set"));
        if (!kept) return false;
        this.memory.push(report);
      }
      this.last = report;
    }
    const taken = await this.flush();
    const sent = taken.has(report.reportId) || (await this.waits(report)) === false;
    if (sent) this.last = null;
    return sent;
  }

  // Whether the report still waits to be sent; null when that cannot be told.
  async waits(report) {
    if (report.key === undefined) return this.memory.includes(report);
    try {
      return (await withDb((db) => run(db, OUTBOX, "readonly", (tx) => tx.objectStore(OUTBOX).count(report.key)))) > 0;
    } catch {
      return null;
    }
  }

  // Sends every waiting report once; the ids that were taken.
  flush() {
    if (this.sending) return this.sending.then(() => this.flush());
    this.sending = this.exclusively(() => this.sendAll())
      .catch((e) => {
        warn("the reports could not be sent: " + reason(e));
        return new Set();
      })
      .finally(() => {
        this.sending = null;
      });
    return this.sending;
  }

  // Runs `work` while no other tab of the page sends.
  // Without Web Locks (a page over plain http) the ids still let the
  // service drop the copies two tabs may send.
  exclusively(work) {
    if (!navigator.locks) return work();
    return navigator.locks.request(LOCK, work).catch((e) => {
      if (e && e.name === "SecurityError") return work(); // an origin the locks refuse
      throw e;
    });
  }

  async sendAll() {
    const taken = new Set();
    if (!this.url) return taken;
    const stored = (await this.stored()).map((record) => ({ record, key: record.id }));
    const queue = [...stored, ...this.memory.map((record) => ({ record, key: undefined }))];
    queue.sort((a, b) => (a.record.created ?? 0) - (b.record.created ?? 0));
    for (const { record, key } of queue) {
      if (key !== undefined && !record.reportId) record.reportId = await this.giveId(record);
      let outcome = await this.post(record);
      if (outcome.damaged && key === undefined) {
        // Held nowhere else: its text goes without the picture.
        warn(`report ${record.reportId} is sent without its screenshot: ${outcome.damaged}`);
        record.png = null;
        outcome = await this.post(record);
      }
      if (outcome.damaged) {
        await this.setAside(key, outcome.damaged, record);
        continue;
      }
      if (!outcome.sent) break; // the service is away or refuses: try again later
      taken.add(record.reportId);
      if (key === undefined) {
        this.memory.splice(this.memory.indexOf(record), 1);
        continue;
      }
      try {
        await withDb((db) => run(db, OUTBOX, "readwrite", (tx) => tx.objectStore(OUTBOX).delete(key)));
      } catch {
        // Still in the outbox: sent again next time, under the same id.
      }
    }
    return taken;
  }

  // The outbox's reports, oldest first; a record that is not one is set aside.
  async stored() {
    let keys, records, marks;
    try {
      [keys, records, marks] = await this.read(true);
    } catch {
      // One record that cannot be read fails them all: read each alone.
      try {
        [keys, records, marks] = await this.read(false);
      } catch (e) {
        if (!this.unreadable) warn("the outbox cannot be read: " + reason(e));
        this.unreadable = true;
        return [];
      }
    }
    const left = new Set(marks.filter((k) => Array.isArray(k) && k[0] === LEFT).map((k) => k[1]));
    const reports = [];
    for (let i = 0; i < keys.length; i++) {
      const key = keys[i];
      if (left.has(key) || this.skipped.has(key)) continue;
      let record = records && records[i];
      if (!records) {
        try {
          record = await withDb((db) => run(db, OUTBOX, "readonly", (tx) => tx.objectStore(OUTBOX).get(key)));
        } catch (e) {
          await this.setAside(key, `it cannot be read (${reason(e)})`);
          continue;
        }
        if (record === undefined) continue; // gone since the keys were read
      }
      const why = damage(record);
      if (why) await this.setAside(key, why, record);
      else reports.push(record);
    }
    return reports;
  }

  // The outbox's keys, its records (or null) and the set-aside store's keys,
  // from one transaction, so that they match.
  async read(withRecords) {
    const requests = await withDb((db) =>
      run(db, [OUTBOX, SET_ASIDE], "readonly", (tx) => [
        tx.objectStore(OUTBOX).getAllKeys(),
        withRecords ? tx.objectStore(OUTBOX).getAll() : null,
        tx.objectStore(SET_ASIDE).getAllKeys(),
      ]),
    );
    return requests.map((r) => (r ? r.result : null));
  }

  // Moves a record that cannot be sent out of the outbox, whole; where it
  // cannot be copied it stays, marked, and is passed over from then on.
  async setAside(key, why, record) {
    const at = Date.now();
    let where = "kept in the store " + SET_ASIDE;
    try {
      if (record === undefined) throw new Error("nothing to copy");
      await withDb((db) =>
        run(db, [OUTBOX, SET_ASIDE], "readwrite", (tx) => {
          tx.objectStore(SET_ASIDE).add({ key, why, at, record });
          tx.objectStore(OUTBOX).delete(key);
        }),
      );
    } catch {
      try {
        await withDb((db) => run(db, SET_ASIDE, "readwrite", (tx) => tx.objectStore(SET_ASIDE).put({ key, why, at }, [LEFT, key])));
        where = "left in the outbox, marked in the store " + SET_ASIDE;
      } catch (e) {
        this.skipped.add(key);
        where = `left in the outbox and passed over for this session (${reason(e)})`;
      }
    }
    const id = record && typeof record.reportId === "string" ? " " + record.reportId : "";
    warn(`outbox record ${JSON.stringify(key)}${id} set aside: ${why}; ${where}`);
  }

  // An id for a record kept before reports had one, stored with it so that
  // every retry carries the same.
  async giveId(record) {
    if (this.given.has(record.id)) return this.given.get(record.id);
    const id = uuid();
    try {
      await withDb((db) => run(db, OUTBOX, "readwrite", (tx) => tx.objectStore(OUTBOX).put({ ...record, reportId: id })));
    } catch {
      this.given.set(record.id, id); // the same id for the rest of the session at least
    }
    return id;
  }

  // One send: { sent } or, for a screenshot that cannot be read or is not a
  // PNG, { damaged: why }.
  async post(report) {
    const form = new FormData();
    form.append("id", report.reportId);
    form.append("description", new Blob([report.description], { type: "text/plain; charset=utf-8" }));
    if (report.png) {
      // Read before the send: a screenshot whose bytes are gone would fail
      // the request as if the service were away, and hold every later report.
      let bytes;
      try {
        bytes = new Uint8Array(await report.png.arrayBuffer());
      } catch (e) {
        return { damaged: `its screenshot cannot be read (${reason(e)})` };
      }
      if (bytes.length < PNG.length || PNG.some((b, i) => bytes[i] !== b)) return { damaged: "its screenshot is not a PNG" };
      form.append("screenshot", new Blob([bytes], { type: "image/png" }), "screen.png");
    }
    const controller = new AbortController();
    const timer = setTimeout(() => controller.abort(), SEND_LIMIT_MS);
    const where = this.url.origin + this.url.pathname;
    try {
      const response = await fetch(this.url, {
        method: "POST",
        body: form,
        headers: { "Report-Id": report.reportId },
        redirect: "error",
        credentials: "omit",
        referrerPolicy: "no-referrer",
        signal: controller.signal,
      });
      const sent = response.status >= 200 && response.status < 300;
      if (!sent) warn(`report ${report.reportId} not sent to ${where}: the service answered ${response.status}`);
      return { sent };
    } catch (e) {
      // A redirect, no network, no CORS headers on the answer (the service
      // may have taken it: the id lets it drop the copy sent next time).
      warn(`report ${report.reportId} not sent to ${where}: ${controller.signal.aborted ? `no answer within ${SEND_LIMIT_MS} ms` : reason(e)}`);
      return { sent: false };
    } finally {
      clearTimeout(timer);
    }
  }
}
