// What a test does when what it needs is missing. scripts/test.sh sets
// PROPORZIONI_WEB_TESTS=required: there such a test fails, so that a run
// without the site, the browser or a build never passes. By hand, without a
// build, it skips and says why.
import { before } from "node:test";

export const REQUIRED = process.env.PROPORZIONI_WEB_TESTS === "required";

// The skip option of the tests of this file that need what `missing` names
// (false when nothing is missing); where the tests are required, they fail
// with it instead.
export function unlessMissing(missing) {
  if (!missing) return false;
  if (REQUIRED) {
    before(() => {
      throw new Error(missing + " (PROPORZIONI_WEB_TESTS=required, as scripts/test.sh runs them)");
    });
    return false;
  }
  return missing + " (skipped; scripts/test.sh fails here)";
}
