// Keeps the app's place in the tab, as an installed app keeps it: the
// browser's Back (a phone's back gesture) does what the screen's own back
// control does and leaves the app only from the main menu, and a reload
// comes back to the same screen, board, keypad display and result (the
// core's snapshot, in this tab's session storage, which boot.js hands the
// core as it starts).
import { PLACE_KEY } from "./boot.js";

const HOME = "Menu_Principale";

// One history entry of the app's own sits above the page's while a screen
// other than the main menu shows: Back pops it, and the page turns that
// into the screen's back tap, then puts the entry back if the app is still
// away from the menu. A reload keeps the entry (history.state survives it).
export class Place {
  constructor({ core, back, closeAd, state }) {
    this.core = core;
    this.back = back; // taps the shown screen's back role
    this.closeAd = closeAd;
    this.state = state; // () => [screen state, chrome], as last drawn
    this.leaving = false; // our own history.back() is under way
    this.kept = null; // the snapshot last written
    this.writing = false; // a write is waiting for the page to be idle
    addEventListener("popstate", () => this.popped());
    // A reload, a closed tab, a phone putting the page away: what is not
    // written yet is written now.
    addEventListener("pagehide", () => this.keep());
    document.addEventListener("visibilitychange", () => {
      if (document.visibilityState === "hidden") this.keep();
    });
  }

  // After every change the page drew: the snapshot kept, the entry above
  // the page's there exactly while the app is away from the main menu.
  shown(screen) {
    // Written once the tap's frame is out, while the page is idle (and at
    // once when the page is put away), so no tap waits for it.
    if (!this.writing) {
      this.writing = true;
      requestIdleCallback(() => this.keep(), { timeout: 200 });
    }
    const above = history.state && history.state.proporzioni === true;
    if (screen !== HOME && !above && !this.leaving) {
      history.pushState({ proporzioni: true }, "");
    } else if (screen === HOME && above && !this.leaving) {
      // Home by the app's own controls: the next Back leaves.
      this.leaving = true;
      history.back();
    }
  }

  keep() {
    this.writing = false;
    try {
      const place = this.core.snapshot();
      if (place !== this.kept) sessionStorage.setItem(PLACE_KEY, place);
      this.kept = place;
    } catch {
      // Storage full or refused: a reload starts on the first screen.
    }
  }

  popped() {
    if (this.leaving) {
      this.leaving = false;
      return;
    }
    const [state, chrome] = this.state();
    if (!state) return;
    if (chrome && chrome.interstitialShown) this.closeAd();
    else if (state.screen !== HOME && state.keys.back) this.back(state.keys.back);
    // Once the page has drawn what the tap did (its own microtask, queued
    // first): still away from the menu, or the back led nowhere, and Back
    // stays the app's.
    queueMicrotask(() => {
      const [now] = this.state();
      const above = history.state && history.state.proporzioni === true;
      if (now && now.screen !== HOME && !above) history.pushState({ proporzioni: true }, "");
    });
  }
}
