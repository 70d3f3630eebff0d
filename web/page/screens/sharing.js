// The share control: its caption, and under it, once the answer is shared,
// the confirmation ("Copied") in a room of its own, so nothing moves when it
// comes. The page's one live region says it each time it comes (the state
// announces it).
import { h } from "../view.js";

export function shareButton(v) {
  const b = v.button("condividi", "secondary big share");
  const done = v.label("Conferma_condivisione", "span", "share-done");
  done.setAttribute("aria-hidden", "true");
  b.append(done);
  return b;
}

// The share control beside a screen's main action, in its group when the
// share waits for something to share (the checker's verdict).
export function beside(v, primary, group) {
  const share = group ? v.group(group, "div", { class: "share-room" }, shareButton(v)) : shareButton(v);
  return h("div", { class: "share-row" }, share, primary);
}
