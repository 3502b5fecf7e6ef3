// `velmora sim` gives the same summary natively and in Node for the same seed: the game's own
// random draws and the rest of its rules do not depend on the standard library or the machine.
// In Node nobody serves the time (no sockets there), so both play with no time server.
// Run with the native program and the Node build beside each other:
//   VELMORA_NATIVE=build/release/app/velmora VELMORA_NODE_SIM=build/web/velmora-sim.js \
//     node --test tests/web/sim_test.js
"use strict";
const assert = require("assert");
const { execFileSync } = require("child_process");
const path = require("path");
const test = require("node:test");

const native = path.resolve(process.env.VELMORA_NATIVE || "build/release/app/velmora");
const nodeSim = path.resolve(process.env.VELMORA_NODE_SIM || "build/web/velmora-sim.js");

// The summary without the lines that tell the machine's speed.
function summary(output) {
  return output.split("\n").filter((l) => l !== "" && !l.startsWith("timing:")).join("\n");
}

const cases = [
  ["the random player, whose crashes and revives use the most draws",
   ["--runs", "2", "--seed", "2", "--policy", "random", "--faults", "no-time-server"]],
  ["the steering player over a longer run", ["--runs", "1", "--seed", "7", "--faults", "no-time-server"]],
];

for (const [what, words] of cases) {
  test(`native and Node give one summary: ${what}`, () => {
    const here = execFileSync(native, ["sim", ...words], { encoding: "utf8" });
    // Node's own fetch would take the program's file name for an address.
    const there = execFileSync(process.execPath, ["--no-experimental-fetch", nodeSim, ...words],
                               { encoding: "utf8" });
    assert.match(here, /^runs: /m);
    assert.strictEqual(summary(there), summary(here));
  });
}
