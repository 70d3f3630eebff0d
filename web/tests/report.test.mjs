// Feedback reports against a local service that drops a second copy of an
// id, as a report service should: a report that is taken leaves the outbox;
// one that is refused stays, with the failure text on screen, and goes once
// the service takes it, under the same id. Damaged records, a reload during
// a send, two tabs and a storage that cannot keep anything lose no report
// and give no copy the service cannot tell apart.
import { test } from "node:test";
import assert from "node:assert/strict";
import http from "node:http";
import { mkdtempSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { withApp, firstStart, taps, skipWeb } from "./helpers.mjs";

// A test that hangs fails instead, in the time a slow machine needs.
const WEB = { skip: skipWeb, timeout: 120_000 };
const FAILED = "Impossibile inviare la segnalazione. Per favore riprova più tardi.";
const UUID = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;
const PNG = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

// The text of a form field of a multipart body, or null.
function field(body, name) {
  const m = new RegExp(`name="${name}"(?:; filename="[^"]*")?\\r\\n(?:[^\\r\\n]+\\r\\n)*\\r\\n([^]*?)\\r\\n--`).exec(body.toString("utf8"));
  return m ? m[1] : null;
}

// A report service on 127.0.0.1. Every POST is in `posts` ({ id, header,
// description, type, body }); `kept` holds the first copy of each id (a
// report without an id is kept each time: nothing tells its copies apart).
// `status` is its answer, `cors` whether the answer carries CORS headers
// (the preflight always allows the page's request), and while `hold` is set
// the answers wait for `release()`.
async function service() {
  const s = { status: 200, cors: true, hold: false, posts: [], kept: new Map(), held: [], server: null, url: "" };
  const allow = { "Access-Control-Allow-Origin": "*" };
  s.server = http.createServer((req, res) => {
    if (req.method === "OPTIONS") {
      res.writeHead(204, { ...allow, "Access-Control-Allow-Methods": "POST", "Access-Control-Allow-Headers": "Report-Id" }).end();
      return;
    }
    const chunks = [];
    req.on("data", (c) => chunks.push(c));
    req.on("end", () => {
      const body = Buffer.concat(chunks);
      const post = { id: field(body, "id"), header: req.headers["report-id"] ?? null, description: field(body, "description"), type: req.headers["content-type"], body };
      s.posts.push(post);
      const status = s.status;
      if (status >= 200 && status < 300 && !(post.id !== null && s.kept.has(post.id))) s.kept.set(post.id ?? Symbol("no id"), post);
      const answer = () => res.writeHead(status, s.cors ? allow : {}).end();
      if (s.hold) s.held.push(answer);
      else answer();
    });
  });
  s.release = () => {
    s.hold = false;
    for (const answer of s.held.splice(0)) answer();
  };
  s.keptTexts = () => [...s.kept.values()].map((p) => p.description).sort();
  s.until = async (n) => {
    for (const end = Date.now() + 10_000; s.posts.length < n; await new Promise((r) => setTimeout(r, 10))) {
      if (Date.now() > end) throw new Error(`the service got ${s.posts.length} posts, not ${n}`);
    }
  };
  await new Promise((r) => s.server.listen(0, "127.0.0.1", r));
  s.url = `http://127.0.0.1:${s.server.address().port}/reports`;
  return s;
}

async function withService(work) {
  const s = await service();
  try {
    return await work(s);
  } finally {
    s.release();
    s.server.closeAllConnections();
    s.server.close();
  }
}

// Every post carried a UUID, the same in the form and in the header.
function assertIds(s) {
  for (const p of s.posts) {
    assert.match(p.id ?? "", UUID, "the form's id");
    assert.equal(p.header, p.id, "Report-Id is the form's id");
  }
}

async function openReport(app, text) {
  await taps(app, "impostazioni", "report");
  await app.page.fill("[data-part=descrizione]", text);
}

// Sends a report from the report screen, once the page is idle again.
async function send(app, text) {
  await app.page.fill("[data-part=descrizione]", text);
  await taps(app, "invia");
  await app.wait();
  return app.dump();
}

async function report(app, text) {
  await taps(app, "impostazioni", "report");
  return send(app, text);
}

const outbox = (page) => page.evaluate(() => window.__proporzioni.outbox());
const hostLines = (app, pattern) => app.logs.filter((l) => l.startsWith("proporzioni.host: ") && pattern.test(l));
const pageErrors = (app) => app.logs.filter((l) => l.startsWith("page error"));

// Adds records to the page's outbox as they are, through IndexedDB itself.
function addRecords(page, records) {
  return page.evaluate(
    (records) =>
      new Promise((resolve, reject) => {
        const req = indexedDB.open("proporzioni");
        req.onerror = () => reject(req.error);
        req.onsuccess = () => {
          const db = req.result;
          const tx = db.transaction("outbox", "readwrite");
          for (const r of records) {
            if (r && r.png && r.png.bytes) r.png = r.png.kind === "blob" ? new Blob([new Uint8Array(r.png.bytes)], { type: r.png.type }) : new Uint8Array(r.png.bytes).buffer;
            tx.objectStore("outbox").add(r);
          }
          tx.oncomplete = () => (db.close(), resolve());
          tx.onerror = () => reject(tx.error);
        };
      }),
    records,
  );
}

// The set-aside store's entries, with each record's fields described.
function setAside(page) {
  return page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const req = indexedDB.open("proporzioni");
        req.onerror = () => reject(req.error);
        req.onsuccess = async () => {
          const db = req.result;
          const tx = db.transaction("set_aside", "readonly");
          const all = tx.objectStore("set_aside").getAll();
          tx.oncomplete = async () => {
            db.close();
            const bytes = (blob) => blob.arrayBuffer().then((b) => [...new Uint8Array(b)], (e) => e.name);
            const kind = (v) => (v instanceof Blob ? "blob" : v instanceof ArrayBuffer ? "bytes" : v === null ? "null" : typeof v);
            const out = [];
            for (const e of all.result) {
              const r = e.record;
              const png = r && r.png;
              out.push({
                why: e.why,
                description: r ? (r.description ?? "(none)") : "(no record)",
                png: kind(png),
                bytes: png instanceof Blob ? await bytes(png) : png instanceof ArrayBuffer ? [...new Uint8Array(png)] : null,
              });
            }
            resolve(out);
          };
          tx.onerror = () => reject(tx.error);
        };
      }),
  );
}

test("a report is sent with its id, its text and a picture of the screen before, and leaves the outbox", WEB, () =>
  withService((s) =>
    withApp({ reportEndpoint: s.url }, async (app) => {
      await firstStart(app);
      const d = await report(app, "Il tasto √ non va");
      assert.equal(d.parts.stato.text, "✓");
      assert.equal(d.parts.descrizione.visible, true);
      assert.equal(s.posts.length, 1);
      assertIds(s);
      const { type, body, description } = s.posts[0];
      assert.match(type, /^multipart\/form-data/);
      assert.equal(description, "Il tasto √ non va");
      assert.ok(body.includes(Buffer.from('filename="screen.png"')));
      assert.ok(body.includes(PNG), "a PNG");
      assert.deepEqual(await outbox(app.page), []);
    }),
  ),
);

test("a refused report stays in the outbox, once however often it is sent, and goes under the same id after a reload", WEB, () =>
  withService((s) =>
    withApp({ reportEndpoint: s.url }, async (app) => {
      await firstStart(app);
      s.status = 503;
      const d = await report(app, "Prima segnalazione");
      assert.equal(d.parts.stato.text, FAILED);
      // Sent again by the student: a retry of the same report, not a second one.
      await taps(app, "invia");
      await app.wait();
      assert.deepEqual(await outbox(app.page), ["Prima segnalazione"]);
      assert.equal(hostLines(app, /not sent to .*: the service answered 503$/).length, 2);
      s.status = 200;
      await app.reload();
      await app.wait();
      assertIds(s);
      assert.equal(s.posts.length, 3);
      assert.equal(new Set(s.posts.map((p) => p.id)).size, 1, "one id on every retry");
      assert.deepEqual(s.keptTexts(), ["Prima segnalazione"]);
      assert.deepEqual(await outbox(app.page), []);
    }),
  ),
);

test("a redirect is not followed: the report stays", WEB, async () => {
  const elsewhere = await service();
  try {
    await withService(async (s) => {
      s.server.removeAllListeners("request");
      s.server.on("request", (req, res) => {
        const cors = { "Access-Control-Allow-Origin": "*", "Access-Control-Allow-Headers": "Report-Id" };
        if (req.method === "OPTIONS") res.writeHead(204, cors).end();
        else res.writeHead(307, { Location: elsewhere.url, ...cors }).end();
      });
      await withApp({ reportEndpoint: s.url }, async (app) => {
        await firstStart(app);
        const d = await report(app, "Segreta");
        assert.equal(d.parts.stato.text, FAILED);
        assert.equal(elsewhere.posts.length, 0);
        assert.deepEqual(await outbox(app.page), ["Segreta"]);
      });
    });
  } finally {
    elsewhere.server.close();
  }
});

test("damaged outbox records are set aside whole, logged once, and the reports after them go", WEB, () =>
  withService((s) =>
    withApp({ reportEndpoint: s.url }, async (app) => {
      await firstStart(app);
      await app.wait();
      const png = (kind, bytes = [...PNG, 1, 2, 3], type = "image/png") => ({ kind, bytes, type });
      // Each damaged record and why it is set aside; the last two are sound.
      const damaged = [
        [{ description: "immagine come testo", png: "iVBORw0KGgo=", created: 1 }, "its screenshot is not an image"],
        [{ description: "immagine come byte", png: png("bytes"), created: 2 }, "its screenshot is not an image"],
        [{ png: null, created: 3 }, "it has no description"],
        [{ description: 42, png: null, created: 4 }, "it has no description"],
        [{ description: "id rotto", reportId: "1234", png: null, created: 5 }, "its id is damaged"],
        [{ description: "non una PNG", reportId: "8f0c2f7e-3b9a-4c1d-9e2f-0a1b2c3d4e5f", png: png("blob", [1, 2, 3], "text/plain"), created: 6 }, "its screenshot is not a PNG"],
      ];
      const sound = [
        { description: "da prima degli id", png: png("blob"), created: 7 },
        { description: "con id", reportId: "0b6d7a2e-5f4c-4e3b-8a9d-1c2b3a4f5e6d", png: null, created: 8 },
      ];
      await addRecords(app.page, [...damaged.map(([r]) => r), ...sound]);
      const d = await report(app, "Dopo i danni");
      assert.equal(d.parts.stato.text, "✓");
      assertIds(s);
      assert.deepEqual(s.keptTexts(), ["Dopo i danni", "con id", "da prima degli id"]);
      assert.equal(s.posts.find((p) => p.description === "con id").id, "0b6d7a2e-5f4c-4e3b-8a9d-1c2b3a4f5e6d");
      assert.deepEqual(await outbox(app.page), []);

      const aside = await setAside(app.page);
      assert.deepEqual(
        aside.map((e) => [e.description, e.png, e.why]),
        [
          ["immagine come testo", "string", "its screenshot is not an image"],
          ["immagine come byte", "bytes", "its screenshot is not an image"],
          ["(none)", "null", "it has no description"],
          [42, "null", "it has no description"],
          ["id rotto", "null", "its id is damaged"],
          ["non una PNG", "blob", "its screenshot is not a PNG"],
        ],
      );
      // The bytes are kept as they were.
      assert.deepEqual(aside[1].bytes, [...PNG, 1, 2, 3]);
      assert.deepEqual(aside[5].bytes, [1, 2, 3]);

      assert.equal(hostLines(app, /set aside/).length, damaged.length);
      await app.reload();
      await app.wait();
      assert.equal(hostLines(app, /set aside/).length, damaged.length, "logged once");
      assert.equal(s.posts.length, 3);
      assert.deepEqual(pageErrors(app), []);
    }),
  ),
);

test("a report whose screenshot's bytes are gone from the profile is set aside, and the next report goes", WEB, () =>
  withService(async (s) => {
    const dir = mkdtempSync(path.join(tmpdir(), "proporzioni-report-"));
    try {
      await withApp({ reportEndpoint: s.url, profile: dir }, async (app) => {
        await firstStart(app);
        s.status = 503;
        assert.equal((await report(app, "Schermata persa")).parts.stato.text, FAILED);
      });
      // The browser keeps a stored Blob's bytes in files of their own.
      const files = readdirSync(dir, { recursive: true }).filter((f) => /\.indexeddb\.blob\/.+\/.+\/\d+$/.test(f));
      assert.ok(files.length > 0, "the screenshot's file");
      for (const f of files) rmSync(path.join(dir, f));
      s.status = 200;
      await withApp({ reportEndpoint: s.url, profile: dir }, async (app) => {
        await app.wait();
        assert.equal((await report(app, "Dopo la perdita")).parts.stato.text, "✓");
        assert.deepEqual(s.keptTexts(), ["Dopo la perdita"]);
        const aside = await setAside(app.page);
        assert.deepEqual(
          aside.map((e) => e.description),
          ["Schermata persa"],
        );
        assert.match(aside[0].why, /^its screenshot cannot be read/);
        assert.equal(hostLines(app, /set aside: its screenshot cannot be read/).length, 1);
        assert.deepEqual(await outbox(app.page), []);
        assert.deepEqual(pageErrors(app), []);
      });
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  }),
);

test("a record that cannot be read stays in the outbox, marked, and the reports after it go", WEB, () =>
  withService((s) =>
    withApp({ reportEndpoint: s.url }, async (app) => {
      await firstStart(app);
      await app.wait();
      await addRecords(app.page, [{ description: "illeggibile", png: null, created: 1 }, { description: "leggibile", png: null, created: 2 }]);
      // As the browser fails a read of a record whose stored value is
      // corrupt: every read that would return the first record.
      await app.context.addInitScript(() => {
        const { get, getAll } = IDBObjectStore.prototype;
        const corrupt = () => {
          throw new DOMException("Corruption detected.", "UnknownError");
        };
        IDBObjectStore.prototype.getAll = function (...a) {
          return this.name === "outbox" && a.length === 0 ? corrupt() : getAll.apply(this, a);
        };
        IDBObjectStore.prototype.get = function (key) {
          return this.name === "outbox" && key === 1 ? corrupt() : get.call(this, key);
        };
      });
      await app.reload();
      await app.wait();
      assert.equal((await report(app, "Dopo il guasto")).parts.stato.text, "✓");
      assert.deepEqual(s.keptTexts(), ["Dopo il guasto", "leggibile"]);
      assert.deepEqual(
        (await setAside(app.page)).map((e) => [e.description, e.why]),
        [["(no record)", "it cannot be read (UnknownError: Corruption detected.)"]],
      );
      assert.equal(hostLines(app, /outbox record 1 set aside: it cannot be read .*; left in the outbox, marked/).length, 1);
      await app.reload();
      await app.wait();
      assert.equal(hostLines(app, /set aside/).length, 1, "logged once");
      assert.equal(s.posts.length, 2);
      assert.deepEqual(pageErrors(app), []);
    }),
  ),
);

// The first send reaches the service but its answer never reaches the page;
// the page sends again, and the service can drop the copy.
for (const [lost, loseAnswer] of [
  [
    "a reload during the send",
    async (s, app) => {
      s.hold = true;
      await taps(app, "invia");
      await s.until(1);
      await app.reload();
    },
  ],
  [
    "a 2xx answer without CORS headers",
    async (s, app) => {
      s.cors = false;
      await taps(app, "invia");
      await app.wait();
      assert.equal((await app.dump()).parts.stato.text, FAILED);
      s.cors = true;
      await app.reload();
    },
  ],
]) {
  test(`${lost} gives the service one report per id`, WEB, () =>
    withService((s) =>
      withApp({ reportEndpoint: s.url }, async (app) => {
        await firstStart(app);
        await openReport(app, "Una sola volta");
        await loseAnswer(s, app);
        s.release();
        await app.wait();
        await s.until(2);
        assertIds(s);
        assert.equal(new Set(s.posts.map((p) => p.id)).size, 1, "the copy has the same id");
        assert.deepEqual(s.keptTexts(), ["Una sola volta"]);
        assert.deepEqual(await outbox(app.page), []);
        assert.deepEqual(pageErrors(app), []);
      }),
    ),
  );
}

test("with two tabs open, each report is posted once, by the tab that holds the lock", WEB, () =>
  withService((s) =>
    withApp({ reportEndpoint: s.url }, async (app) => {
      await firstStart(app);
      s.hold = true;
      await openReport(app, "Dalla prima scheda");
      await taps(app, "invia");
      await s.until(1);
      // A second tab starts while the first one's send waits for its answer:
      // it must not post the first tab's report, nor its own before that send is over.
      const second = await app.context.newPage();
      await second.goto(app.url);
      await second.waitForFunction(() => window.__proporzioni && window.__proporzioni.ready === true);
      // The same app's helpers, driving the second tab.
      const other = Object.assign(Object.create(Object.getPrototypeOf(app)), app, { page: second });
      await openReport(other, "Dalla seconda scheda");
      await taps(other, "invia");
      await new Promise((r) => setTimeout(r, 500));
      assert.equal(s.posts.length, 1, "nothing else is posted while the first tab sends");
      s.release();
      await app.wait();
      await other.wait();
      assertIds(s);
      assert.deepEqual(
        s.posts.map((p) => p.description),
        ["Dalla prima scheda", "Dalla seconda scheda"],
      );
      assert.equal((await app.dump()).parts.stato.text, "✓");
      assert.equal((await other.dump()).parts.stato.text, "✓");
      assert.deepEqual(await outbox(second), []);
      await second.close();
    }),
  ),
);

// Storage that keeps nothing: IndexedDB's writes fail as on a full quota, or
// IndexedDB cannot be opened at all.
const BROKEN_STORAGE = {
  "a full quota": () => {
    const full = () => {
      throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
    };
    IDBObjectStore.prototype.add = full;
    IDBObjectStore.prototype.put = full;
  },
  "an IndexedDB that fails": () => {
    IDBFactory.prototype.open = () => {
      throw new DOMException("IndexedDB is not available.", "UnknownError");
    };
  },
};

for (const [storage, breakIt] of Object.entries(BROKEN_STORAGE)) {
  test(`with ${storage} the report is sent from memory; refused, it says so and is retried under its id`, WEB, () =>
    withService((s) =>
      withApp({ reportEndpoint: s.url }, async (app) => {
        await firstStart(app);
        await app.context.addInitScript(breakIt);
        await app.reload();
        const d = await report(app, "Senza spazio");
        assert.equal(d.parts.stato.text, "✓");
        assert.deepEqual(s.keptTexts(), ["Senza spazio"]);
        assert.ok(s.posts[0].body.includes(PNG), "with its picture");
        assert.equal(hostLines(app, /could not be kept \((QuotaExceededError|UnknownError): .*\); it is sent from memory$/).length, 1);

        s.status = 503;
        const refused = await send(app, "Ancora senza spazio");
        assert.equal(refused.parts.stato.text, FAILED);
        assert.equal(hostLines(app, /could not be kept/).length, 2);
        assert.equal(hostLines(app, /not sent to .*: the service answered 503$/).length, 1);
        assert.deepEqual(await outbox(app.page), ["Ancora senza spazio"]);
        s.status = 200;
        await taps(app, "invia");
        await app.wait();
        assert.equal((await app.dump()).parts.stato.text, "✓");
        assertIds(s);
        assert.equal(s.posts[1].id, s.posts[2].id, "the retry has the same id");
        assert.deepEqual(s.keptTexts(), ["Ancora senza spazio", "Senza spazio"]);
        assert.deepEqual(await outbox(app.page), []);
        assert.deepEqual(pageErrors(app), []);
      }),
    ),
  );
}
