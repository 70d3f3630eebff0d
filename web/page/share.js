// Shares an answer the core hands over: through the device's share sheet
// where the browser has one (the text alone, which every app that takes a
// share reads), else onto the clipboard, as plain text and, where the
// browser takes it, as HTML holding the MathML (a document or a notes app
// pastes the maths itself). It runs inside the tap, while the browser
// counts it as the student's. What the browser refuses is said as a
// host warning through `warn`; a share the student cancels is no fault.

export function share(text, mathml, warn) {
  if (typeof navigator.share === "function" && (typeof navigator.canShare !== "function" || navigator.canShare({ text }))) {
    navigator.share({ text }).catch((e) => {
      if (e && e.name === "AbortError") return;
      copy(text, mathml, warn);
    });
    return;
  }
  copy(text, mathml, warn);
}

function copy(text, mathml, warn) {
  const clipboard = navigator.clipboard;
  if (!clipboard) {
    warn("no clipboard to copy the answer to");
    return;
  }
  const plain = () =>
    typeof clipboard.writeText === "function"
      ? clipboard.writeText(text).catch((e) => warn("the answer could not be copied: " + (e && e.message)))
      : warn("the answer could not be copied: the clipboard takes no text");
  if (typeof clipboard.write !== "function" || typeof ClipboardItem !== "function" || !mathml) {
    plain();
    return;
  }
  const item = { "text/plain": new Blob([text], { type: "text/plain" }) };
  if (typeof ClipboardItem.supports !== "function" || ClipboardItem.supports("text/html")) item["text/html"] = new Blob([mathml], { type: "text/html" });
  clipboard.write([new ClipboardItem(item)]).catch(plain);
}
