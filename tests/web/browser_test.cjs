// The browser build on a phone-sized page: it loads and draws the game, a tap speeds time up and
// buys an upgrade, progress survives a reload and is committed when the page is hidden, a damaged
// save still starts, and a .vox becomes a level (a broken one says why). Speed figures at the end.
// Usage: node browser_test.cjs URL OUT_DIR PLAYWRIGHT_DIR CHROMIUM MODELS_DIR
"use strict";
const fs = require("fs");
const path = require("path");
const { decode } = require("./png.cjs");

const [url, outDir, playwrightDir, chromiumPath, modelsDir] = process.argv.slice(2);
const { chromium } = require(path.resolve(playwrightDir, "playwright-core"));
const SAVE = "voxel-crew.save";
const OWN = "voxel-crew.own-model";
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

let failures = 0;
function check(ok, what) {
  console.log((ok ? "ok   " : "FAIL ") + what);
  if (!ok) failures++;
}

async function open(context, errors) {
  const page = await context.newPage();
  // The pages beside the game (a manifest) have no icon of their own: that 404 is not the game's.
  page.on("console", (m) => {
    if (m.type() === "error" && !(m.text().includes("404") && !page.url().endsWith("index.html"))) errors.push(m.text());
  });
  page.on("pageerror", (e) => errors.push("page error: " + e.message));
  return page;
}

// Waits for the game's first frame; the milliseconds since navigation began.
async function ready(page, timeout = 10000) {
  const start = Date.now();
  await page.waitForFunction(() => window.voxelCrewTest && window.voxelCrewTest.ready &&
                             window.voxelCrewTest.state().frames > 0, null, { timeout, polling: 20 });
  return Date.now() - start;
}

const state = (page) => page.evaluate(() => window.voxelCrewTest.state());

// Taps through the title screen ("TAP TO PLAY") until the upgrade cards are up.
async function play(page, deadline) {
  for (;;) {
    const s = await state(page);
    if (s.cards.length === 4) return s;
    if (Date.now() > deadline) throw new Error("no upgrade cards by the deadline; state " + JSON.stringify(s));
    await page.touchscreen.tap(195, 684);
    await page.waitForTimeout(400);
  }
}

async function until(page, predicate, timeout, what) {
  const end = Date.now() + timeout;
  for (;;) {
    const s = await state(page);
    if (predicate(s)) return s;
    if (Date.now() > end) throw new Error("timed out waiting for " + what + "; state " + JSON.stringify(s));
    await page.waitForTimeout(100);
  }
}

async function shot(page, name) {
  const file = path.join(outDir, name);
  await page.screenshot({ path: file });
  console.log("     screenshot " + file);
  return decode(fs.readFileSync(file));
}

const near = (a, b, tolerance) => a.every((v, i) => Math.abs(v - b[i]) <= tolerance);
const centre = (card) => ({ x: card.x + card.width / 2, y: card.y + card.height / 2 });

async function loadsAndDraws(page, errors) {
  const start = Date.now();
  await page.goto(url);
  await ready(page);
  const firstFrame = Date.now() - start;
  await shot(page, "title.png");
  await play(page, start + 9500);
  // The cards slide in; the picture is taken once they are still.
  await page.waitForTimeout(1000);
  const shown = Date.now() - start;
  check(shown < 10000, `the game is on screen ${shown} ms after navigation, first frame at ${firstFrame} ms (10 s allowed)`);
  const s = await state(page);
  const picture = await shot(page, "loaded.png");
  const scale = picture.width / 390;
  const sky = picture.at(30 * scale, 12 * scale);
  check(near(sky, [121, 243, 255], 24), `the top of the page is the level's sky colour (${sky})`);
  const ground = picture.at(40 * scale, 560 * scale);
  check(ground[1] > ground[2] + 40 && ground[1] > 150, `the ground below is green (${ground})`);
  check(s.cards.length === 4 && s.cards.every((c) => c.y > 844 * 0.6 && c.y + c.height <= 844),
        `four upgrade cards sit at the bottom (${s.cards.map((c) => c.type + "@" + Math.round(c.y)).join(", ")})`);
  const card = picture.at(centre(s.cards[0]).x * scale, (s.cards[0].y + 8) * scale);
  check(!near(card, sky, 30) && !near(card, ground, 30), `the first card is drawn over the ground (${card})`);
  check(errors.length === 0, "no console error while loading" + (errors.length ? ": " + errors.join(" | ") : ""));
  return firstFrame;
}

// The first-play lessons come in this order: buy a minion, then tap to speed time up.
async function tapsPlay(page) {
  const before = await until(page, (s) => s.cards.some((c) => c.open && c.affordable), 60000, "an affordable card");
  const index = before.cards.findIndex((c) => c.open && c.affordable);
  const card = before.cards[index];
  await page.touchscreen.tap(centre(card).x, centre(card).y);
  const after = await until(page, (s) => s.cards[index].price !== card.price || s.crew !== before.crew, 3000,
                            "the purchase");
  check(after.cards[index].price > card.price,
        `a tap on the affordable ${card.type} card buys it (price ${card.price} -> ${after.cards[index].price}, crew ${before.crew} -> ${after.crew})`);
  const end = Date.now() + 30000;
  let fast = await state(page);
  // A lesson's prompt freezes the game until its hand is followed, as a player would.
  while (fast.timeScale <= 1 && Date.now() < end) {
    const at = fast.hand || { x: 195, y: 420 };
    await page.touchscreen.tap(at.x, at.y);
    await page.waitForTimeout(300);
    fast = await state(page);
  }
  check(fast.timeScale > 1, `a tap on the site raises the time scale (to ${fast.timeScale})`);
  await shot(page, "tapped.png");
  return state(page);
}

async function keepsProgress(page, bought) {
  await page.waitForTimeout(500);
  await page.reload();
  await ready(page);
  const s = await play(page, Date.now() + 10000);
  check(s.crew === bought.crew && s.level === bought.level && s.cards.every((c, i) => c.price === bought.cards[i].price),
        `a reload keeps the level, crew and upgrades (crew ${s.crew}, prices ${s.cards.map((c) => c.price)})`);
  // With the stored copy gone, only the hidden page's commit can bring it back before the next frame.
  const [before, written] = await page.evaluate((key) => {
    const saved = localStorage.getItem(key);
    localStorage.removeItem(key);
    Object.defineProperty(document, "hidden", { value: true, configurable: true });
    Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
    return [saved, localStorage.getItem(key)];
  }, SAVE);
  const keys = (text) => Object.keys(JSON.parse(text).prefs).sort().join(",");
  check(written !== null && before !== null && keys(written) === keys(before) && keys(written).includes("minionLevel0"),
        `hiding the page writes the save at once (${written ? keys(written) : "nothing"})`);
}

// Sets stored values from a page of the same site that does not run the game, so the game's own
// commits cannot write over them; change(saved save) gives the keys to set.
async function storeFromBesideTheGame(page, change) {
  await page.goto(new URL("manifest.webmanifest", url).href);
  await page.evaluate(([key, values]) => {
    for (const [k, v] of Object.entries(values)) localStorage.setItem(k, v);
  }, [SAVE, change(await page.evaluate((key) => localStorage.getItem(key), SAVE))]);
}

async function damagedSaveStarts(context) {
  const cases = [
    { what: "a value of the wrong kind", damage: (saved) => {
        const save = JSON.parse(saved);
        save.prefs.CurrentLevel = ["int", "seven"];
        return JSON.stringify(save);
      },
      logged: /save: CurrentLevel: the stored value \["int","seven"\] cannot be read/ },
    { what: "a save that is not JSON", damage: () => "{{{ not a save", logged: /stored progress cannot be read/ },
  ];
  for (const c of cases) {
    const errors = [];
    const page = await open(context, errors);
    await storeFromBesideTheGame(page, (saved) => ({ [SAVE]: c.damage(saved) }));
    await page.goto(url);
    await ready(page);
    const s = await state(page);
    check(errors.some((e) => c.logged.test(e)) && s.frames > 0,
          `${c.what} is logged and the game still starts (level ${s.level}; logged: ${errors.join(" | ")})`);
    if (c.what.startsWith("a save that")) {
      const aside = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.includes(".unreadable-")));
      check(aside.length === 1, `the unreadable save is kept aside (${aside})`);
    }
    await shot(page, c.what.startsWith("a save that") ? "damaged-save.png" : "damaged-value.png");
    await page.close();
  }
}

async function playsAModel(page) {
  const saved = await page.evaluate((key) => localStorage.getItem(key), SAVE);
  const reloaded = page.waitForNavigation();
  await page.setInputFiles("#model-file", path.join(modelsDir, "windmill.vox"));
  await reloaded;
  await ready(page);
  const s = await until(page, (x) => x.frames > 30, 10000, "frames of the model's level");
  check(s.ownBuilding === "windmill.vox", `a .vox given to the page is played at once (${s.ownBuilding})`);
  await shot(page, "own-model.png");
  const kept = await page.evaluate((key) => localStorage.getItem(key), OWN);
  // The broken one is dropped on the page, the other way in.
  const drop = await page.evaluateHandle(() => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([new TextEncoder().encode("VOX not really a model")], "broken.vox"));
    return transfer;
  });
  await page.dispatchEvent("canvas", "drop", { dataTransfer: drop });
  await page.waitForFunction(() => window.voxelCrewTest.refusal !== "", null, { timeout: 5000 });
  const refusal = await page.evaluate(() => window.voxelCrewTest.refusal);
  const notice = await page.evaluate(() => {
    const n = document.getElementById("notice");
    return getComputedStyle(n).display !== "none" ? n.textContent : "";
  });
  check(/^broken\.vox: /.test(refusal) && notice.includes(refusal), `a broken .vox shows its reason: "${notice}"`);
  const after = await page.evaluate(([a, b]) => [localStorage.getItem(a), localStorage.getItem(b)], [OWN, SAVE]);
  check(after[0] === kept && after[1] !== null && saved !== null, "the refused model leaves the kept model and save alone");
  await shot(page, "refused-model.png");
  const again = await state(page);
  check(again.ownBuilding === "windmill.vox", "the game plays on after the refusal");
}

// A browser without WebGL 2 gets the page's plain message instead of a broken game.
async function saysWhenWebGl2IsMissing(browser) {
  const context = await browser.newContext(phone);
  await context.addInitScript(() => {
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return kind === "webgl2" ? null : getContext.call(this, kind, ...rest);
    };
  });
  const errors = [];
  const page = await open(context, errors);
  await page.goto(url);
  await page.waitForTimeout(1000);
  const message = await page.evaluate(() => {
    const n = document.getElementById("nogl");
    return getComputedStyle(n).display !== "none" ? n.textContent : "";
  });
  check(message.includes("needs WebGL 2") && errors.length === 0, `without WebGL 2 the page says so: "${message}"`);
  await shot(page, "no-webgl2.png");
  await context.close();
}

// Frames per second over eight seconds of play at the given saved level (0-based), its building
// 95% built so nearly every voxel is drawn.
async function measureFps(context, level) {
  const page = await open(context, []);
  await storeFromBesideTheGame(page, () => ({ [SAVE]: JSON.stringify({ format: 1, prefs: { CurrentLevel: ["int", level], CurrentModelRatio: ["float", 0.95] } }),
                                              [OWN]: "" }));
  await page.evaluate((own) => localStorage.removeItem(own), OWN);
  await page.goto(url);
  await ready(page);
  await play(page, Date.now() + 10000);
  await page.waitForTimeout(2000);
  const a = await state(page);
  const t0 = Date.now();
  await page.waitForTimeout(8000);
  const b = await state(page);
  const fps = (b.frames - a.frames) / ((Date.now() - t0) / 1000);
  await shot(page, `speed-level-${level + 1}.png`);
  await page.close();
  return { fps, level: b.level, work: b.frameWorkMs };
}

(async () => {
  fs.mkdirSync(outDir, { recursive: true });
  const browser = await chromium.launch({
    executablePath: chromiumPath,
    args: ["--use-angle=gl-egl", "--ignore-gpu-blocklist", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync"],
  });
  try {
    const context = await browser.newContext(phone);
    const errors = [];
    const page = await open(context, errors);
    const firstFrame = await loadsAndDraws(page, errors);
    const bought = await tapsPlay(page);
    await keepsProgress(page, bought);
    await page.close();
    const second = await open(context, []);
    await second.goto(url);
    await ready(second);
    await playsAModel(second);
    await second.close();
    await damagedSaveStarts(context);
    await context.close();
    await saysWhenWebGl2IsMissing(browser);

    const fresh = await browser.newContext(phone);
    const first = await measureFps(fresh, 0);
    const largest = await measureFps(fresh, 11);
    await fresh.close();
    console.log(`speed (390x844 at scale 3, software GL): first frame ${firstFrame} ms after navigation; ` +
                `level ${first.level} ${first.fps.toFixed(1)} fps (${first.work.toFixed(1)} ms of game work a frame), ` +
                `level ${largest.level} ${largest.fps.toFixed(1)} fps (${largest.work.toFixed(1)} ms)`);
  } catch (e) {
    check(false, e.stack || String(e));
  } finally {
    await browser.close();
  }
  console.log(failures ? `${failures} browser check(s) failed` : "all browser checks passed");
  process.exit(failures ? 1 : 0);
})();
