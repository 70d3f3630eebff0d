// Runs a script of the phone app's script language against the web app,
// with the phone app's dump lines and exit codes: 0 at the end, 1 when a
// line fails (the message names the line), 2 for a usage error. The script
// is judged by the core's own checker (built for node in the wasm preset),
// the one the phone app's runner calls, so both refuse the same scripts
// with the same words.
//
//   node run_script.mjs --script FILE [--dump OUT.jsonl] [--size WxH]
//                       [--lang LOCALE] [--profile DIR] [--developer]
import { openSync, readSync, readFileSync, closeSync, fstatSync, statSync, writeFileSync, appendFileSync, accessSync, constants } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { openApp, AppError, CHECKER } from "./driver.mjs";

const USAGE = "usage: web.sh --script FILE [--dump OUT.jsonl] [--size WxH] [--lang LOCALE] [--profile DIR]";

// The texts the C library gives the common errors of a write, as the phone
// app says them; node names only the code.
const ERRORS = {
  ENOSPC: "No space left on device",
  EDQUOT: "Disk quota exceeded",
  EFBIG: "File too large",
  EACCES: "Permission denied",
  EPERM: "Operation not permitted",
  EROFS: "Read-only file system",
  EISDIR: "Is a directory",
  ENOENT: "No such file or directory",
  ENOTDIR: "Not a directory",
  EIO: "Input/output error",
};
const why = (e) => ERRORS[e.code] || String(e.message);

function usage(message) {
  process.stderr.write(message + "\n" + USAGE + "\n");
  process.exit(2);
}

// The module's bytes are handed to it: its loader would fetch() a file
// path under a node that has fetch.
async function loadChecker() {
  try {
    const wasmBinary = readFileSync(CHECKER.replace(/\.js$/, ".wasm"));
    return await createRequire(import.meta.url)(CHECKER)({ wasmBinary });
  } catch (e) {
    process.stderr.write(`cannot load the script checker ${CHECKER} (${e.message}): build the wasm preset, as scripts/web.sh does\n`);
    process.exit(1);
  }
}

function writableFile(file) {
  try {
    if (file === "" || (statSync(file, { throwIfNoEntry: false })?.isDirectory() ?? false)) return false;
    accessSync(path.dirname(path.resolve(file)), constants.W_OK);
    return statSync(path.dirname(path.resolve(file))).isDirectory();
  } catch {
    return false;
  }
}

function options(argv, checker) {
  const o = { size: [390, 844], lang: "it-IT", profile: null, script: null, dump: null, developer: false, reportEndpoint: null };
  for (let i = 0; i < argv.length; i++) {
    const a = argv[i];
    const value = () => {
      if (i + 1 >= argv.length) usage(`${a} needs a value`);
      return argv[++i];
    };
    if (a === "--script") o.script = value();
    else if (a === "--dump") o.dump = value();
    else if (a === "--size") {
      const v = value();
      o.size = checker.windowSize(v);
      if (!o.size) usage(checker.sizeNotAccepted("--size", v));
    } else if (a === "--lang") {
      o.lang = value();
      if (!/^[A-Za-z]{2,3}([-_][A-Za-z0-9]{1,8})*$/.test(o.lang)) usage(`--lang: "${checker.quoted(o.lang)}" is not a language tag`);
    } else if (a === "--profile") {
      o.profile = value();
      // Made when missing; anything else in its place is not a profile.
      const st = statSync(o.profile, { throwIfNoEntry: false });
      if (st && !st.isDirectory()) usage(`--profile: "${checker.quoted(o.profile)}" is not a folder`);
    } else if (a === "--report-endpoint") o.reportEndpoint = value();
    else if (a === "--developer") o.developer = true;
    else usage(`unknown option "${checker.quoted(a)}"`);
  }
  if (!o.script) usage("--script FILE is needed");
  if (o.dump !== null && !writableFile(o.dump)) usage(checker.dumpNotWritable(o.dump));
  return o;
}

// A regular file only (a FIFO would wait for a writer, /dev/zero never
// ends), looked at before it is opened, opened without waiting, and read in
// pieces no further than one byte beyond the limit.
function readScript(file, checker) {
  const st = statSync(file, { throwIfNoEntry: false });
  if (!st) usage(checker.scriptUnreadable(file));
  if (!st.isFile()) usage(checker.scriptNotRegular(file));
  let fd;
  try {
    fd = openSync(file, constants.O_RDONLY | constants.O_NONBLOCK | constants.O_NOCTTY);
  } catch {
    usage(checker.scriptUnreadable(file));
  }
  try {
    if (!fstatSync(fd).isFile()) usage(checker.scriptNotRegular(file));
    const most = checker.maxScriptBytes + 1;
    const bytes = Buffer.alloc(most);
    let done = 0;
    for (;;) {
      let n;
      try {
        n = readSync(fd, bytes, done, Math.min(64 * 1024, most - done), null);
      } catch {
        usage(checker.scriptUnreadable(file));
      }
      if (n === 0) break;
      done += n;
      if (done === most) usage(checker.scriptTooLarge(file));
    }
    return bytes.subarray(0, done);
  } finally {
    closeSync(fd);
  }
}

async function main() {
  const checker = await loadChecker();
  const o = options(process.argv.slice(2), checker);
  const checked = checker.check(readScript(o.script, checker), (p) => writableFile(p));
  if (checked.error) usage(checked.error);
  const list = checked.commands;
  // A write that fails is the failing line's, with the reason.
  const write = (command, file, work) => {
    try {
      work();
    } catch (e) {
      throw new AppError(checker.writeFailed(command, file, why(e)));
    }
  };
  // Emptied when the script starts, as the app does; a file that cannot be
  // opened fails the run before its first line, as there.
  if (o.dump !== null) {
    try {
      writeFileSync(o.dump, "");
    } catch {
      process.stderr.write(`script: cannot write the dump ${checker.quoted(o.dump)}\n`);
      process.exit(1);
    }
  }

  let app;
  try {
    app = await openApp({ size: o.size, lang: o.lang, profile: o.profile, developer: o.developer, reportEndpoint: o.reportEndpoint, onLog: (l) => process.stderr.write(l + "\n") });
  } catch (e) {
    process.stderr.write(`cannot start the web app: ${e.message}\n`);
    process.exit(1);
  }
  let line = 0;
  try {
    for (let i = 0; i < list.length; i++) {
      const c = list[i];
      line = c.line;
      if (c.name === "tap") await app.tap(c.arg);
      else if (c.name === "key") await app.key(c.arg);
      else if (c.name === "size") await app.size(...checker.windowSize(c.arg));
      else if (c.name === "theme") await app.theme(c.arg);
      else if (c.name === "wait") await app.wait();
      else if (c.name === "shot") {
        const png = await app.screenshot();
        write("shot", c.arg, () => writeFileSync(c.arg, png));
      } else if (c.name === "dump") {
        const d = await app.dump();
        if (o.dump !== null) write("dump", o.dump, () => appendFileSync(o.dump, JSON.stringify(d) + "\n"));
      } else if (c.name === "kill") {
        await app.kill();
        process.exit(137);
      }
      // A kill lands the moment the line before it returned, before it settles.
      if (i + 1 < list.length && list[i + 1].name === "kill") {
        await app.kill();
        process.exit(137);
      }
      await app.settle();
    }
  } catch (e) {
    process.stderr.write(`script line ${line}: ${e instanceof AppError ? e.message : "the browser failed: " + checker.quoted(String(e.message))}\n`);
    await app.close();
    process.exit(1);
  }
  await app.close();
  process.exit(0);
}

main();
