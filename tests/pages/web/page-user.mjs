// The user of the page tests and the soak walk in the browser: what
// WebUserDriver.cpp asks for, done on the page with the mouse and keyboard of
// the DevTools protocol, as real input. After each action it waits until the
// page is idle, closes the modal windows the action opened as a user would
// (a message box by its OK button, the About box the way the test asked
// for), and answers with what they showed. It always answers: a failure is
// told in `failure`, for the test to report.
//
// On a phone (`touch`), what a click does is a tap: a touch of the screen,
// after which the browser moves the focus a little later. The window menu
// is still opened with the right button, which a phone has not.

// How many looks a modal window gets to close the way asked before the user
// closes it some other way, and how many in all before giving up.
const LOOKS_TO_CLOSE = 20;
const LOOKS_IN_ALL = 200;
// How long a list may take to drop down after a click.
const LIST_DROP_MS = 5000;
// How far around a control its picture reaches, in pixels.
const PICTURE_MARGIN = 3;

// Two animation frames, then the timers of zero delay already set (the end
// of a modal run is reported from one).
function idle() {
  return new Promise((done) =>
    requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(done, 0))),
  );
}

// Where a control of a window is (its box, and the middle where a click
// goes), and whether a user can reach it: shown, enabled and not covered at
// its middle; `failure` says why not. Runs in the page.
async function locate(handle, id, tab) {
  const dialog = document.querySelector(`[data-qhandle="${handle}"]`);
  const control = dialog?.querySelector(`:scope > [data-control="${id}"]`);
  if (!control) return { failure: `window ${handle} has no control ${id}` };
  const target = tab === undefined ? control : control.querySelectorAll("[role=tab]")[tab];
  if (!target) return { failure: `control ${id} has no tab ${tab}` };
  // Where the window is longer than the screen, the user scrolls to it,
  // and waits for the page to stand still (it may be moving to show
  // results).
  let box = null;
  for (let last = ""; ; ) {
    target.scrollIntoView({ block: "nearest", inline: "nearest", behavior: "instant" });
    box = target.getBoundingClientRect();
    const now = [box.left, box.top, box.width, box.height].join();
    if (now === last) break;
    last = now;
    await new Promise((done) => requestAnimationFrame(done));
  }
  const x = box.left + box.width / 2;
  const y = box.top + box.height / 2;
  // The box in the document's pixels, where a picture is taken from.
  const found = { x, y, box: { x: box.left + scrollX, y: box.top + scrollY, width: box.width, height: box.height } };
  const hit = document.elementFromPoint(x, y);
  if (!target.checkVisibility({ visibilityProperty: true })) {
    found.failure = `control ${id} is hidden: no user can reach it`;
  } else if (target.disabled) {
    found.failure = `control ${id} is disabled: no user can reach it`;
  } else if (!target.contains(hit)) {
    const what = hit ? `${hit.tagName.toLowerCase()}.${hit.className}` : "nothing (outside the view)";
    found.failure = `control ${id} is covered by ${what} at its middle: no user can reach it`;
  }
  return found;
}

// What a modal window shows. Runs in the page.
function describe(modal) {
  const text = (selector) => modal.querySelector(selector)?.textContent ?? "";
  if (modal.dataset.dialog === "MessageBox") {
    return {
      kind: "message",
      caption: text("[data-part=caption]"),
      text: text("[data-part=text]"),
      icon: modal.dataset.icon,
    };
  }
  return {
    kind: modal.querySelector("[data-dialog=CAboutDlg]") ? "about" : "other",
    caption: text(".q-caption-text"),
  };
}

export function userOf(page, { touch = false } = {}) {
  const settle = () => page.evaluate(idle);

  // A click, or a tap, at a point of the page.
  const clickAt = (x, y) => (touch ? page.touchscreen.tap(x, y) : page.mouse.click(x, y));

  // A click in the middle of an element of a modal window or the menu.
  async function clickOn(element) {
    const box = await element.boundingBox();
    if (!box) throw new Error("the element to click is not shown");
    await clickAt(box.x + box.width / 2, box.y + box.height / 2);
  }

  // Until the control at `handle`/`id` has the focus that a tap gives it.
  const focusFromTap = (handle, id) =>
    page.waitForFunction(
      (handle, id) => document.activeElement?.matches(`[data-qhandle="${handle}"] > [data-control="${id}"]`),
      { timeout: 5000 },
      handle,
      id,
    );

  async function reachable(handle, id, tab) {
    const found = await page.evaluate(locate, handle, id, tab);
    if (found.failure) throw new Error(found.failure);
    return found;
  }

  // Keys as the keyboard sends them: "Control+Shift+Tab" holds the first
  // ones down while it presses the last.
  async function press(chord) {
    const keys = chord.split("+");
    const key = keys.pop();
    for (const held of keys) await page.keyboard.down(held);
    await page.keyboard.press(key);
    for (const held of keys.reverse()) await page.keyboard.up(held);
  }

  // Whether a list dropped down, given a moment.
  const dropsDown = (handle, id) =>
    page
      .waitForFunction(
        (handle, id) =>
          document.querySelector(`[data-qhandle="${handle}"] > select[data-control="${id}"]`)?.matches(":open"),
        { timeout: LIST_DROP_MS },
        handle,
        id,
      )
      .then(
        () => true,
        () => false,
      );

  // Drops the list down with `dropDown`, reaches the item `text` with the
  // arrow keys and takes it with Enter.
  async function pickFromList(handle, id, text, dropDown) {
    const list = await page.evaluate(
      (handle, id) => {
        const select = document.querySelector(`[data-qhandle="${handle}"] > select[data-control="${id}"]`);
        return select && { items: [...select.options].map((option) => option.text), selected: select.selectedIndex };
      },
      handle,
      id,
    );
    if (!list) throw new Error(`control ${id} is no list`);
    const wanted = list.items.indexOf(text);
    if (wanted < 0) throw new Error(`list ${id} has no item ${text}`);
    await dropDown();
    if (!(await dropsDown(handle, id))) throw new Error(`list ${id} did not drop down`);
    const steps = wanted - Math.max(list.selected, 0);
    for (let step = 0; step < Math.abs(steps); ++step) await press(steps > 0 ? "ArrowDown" : "ArrowUp");
    await press("Enter");
  }

  // The modal window in front, if any: the last one opened.
  const topModal = async () =>
    (await page.evaluateHandle(() => [...document.querySelectorAll("dialog[open]")].pop() ?? null)).asElement();

  async function closeAsAsked(modal, kind, ways) {
    const way = kind === "message" ? ways.closeMessageBy : ways.closeAboutBy;
    if ((kind === "message" || kind === "about") && way && way !== "ok") return press(way);
    const button = await modal.$(kind === "message" ? "[data-part=ok]" : '[data-control="1"]');
    if (button) return clickOn(button);
    return closeSomeOtherWay(modal);
  }

  // The close box, and Escape for a window without one.
  async function closeSomeOtherWay(modal) {
    const closeBox = await modal.$(".q-close");
    if (closeBox) return clickOn(closeBox);
    return press("Escape");
  }

  // Looks at the modal windows until none is open, recording each and
  // closing it as a user would.
  async function closeModals(ways) {
    const shown = [];
    let watched = null;
    for (let look = 0; look < LOOKS_IN_ALL; ++look) {
      await settle();
      const modal = await topModal();
      if (!modal) return shown;
      if (!watched || !(await modal.evaluate((element, other) => element === other, watched.modal))) {
        watched = { modal, record: shown.length, looks: 0 };
        shown.push({ ...(await modal.evaluate(describe)), closedAsAsked: true });
      }
      const record = shown[watched.record];
      if (watched.looks === 0) {
        await closeAsAsked(modal, record.kind, ways);
      } else if (watched.looks >= LOOKS_TO_CLOSE) {
        record.closedAsAsked = false;
        await closeSomeOtherWay(modal);
        watched.looks = 0;
      }
      watched.looks += 1;
    }
    throw new Error(`a modal window would not close: ${JSON.stringify(shown.at(-1))}`);
  }

  // Right-clicks the window where no control takes the click for itself,
  // and waits for its menu.
  async function openWindowMenu(handle) {
    const at = await page.evaluate((handle) => {
      const dialog = document.querySelector(`[data-qhandle="${handle}"]`);
      const box = dialog?.getBoundingClientRect();
      if (!box) return null;
      const corners = [
        [box.right - 4, box.top + 4],
        [box.left + 4, box.bottom - 4],
        [box.right - 4, box.bottom - 4],
      ];
      // A window longer than the screen: a place down its left edge that
      // the screen shows.
      for (let y = Math.max(box.top, 0) + 4; y < Math.min(box.bottom, innerHeight); y += 16) corners.push([box.left + 4, y]);
      const free = corners.find(([x, y]) => {
        const hit = document.elementFromPoint(x, y);
        return dialog.contains(hit) && !hit.closest("input, select, button");
      });
      return free ? { x: free[0], y: free[1] } : null;
    }, handle);
    if (!at) throw new Error(`window ${handle} has no place to right-click`);
    await page.mouse.click(at.x, at.y, { button: "right" });
    await settle();
    const menu = await page.$("[data-window-menu]");
    if (!menu) throw new Error("a right click opened no window menu");
    return menu;
  }

  const actions = {
    async settle() {},

    async type({ handle, id, text }) {
      const { x, y } = await reachable(handle, id);
      await clickAt(x, y);
      if (touch) await focusFromTap(handle, id);
      await press("Control+KeyA");
      if (text === "") await press("Delete");
      else await page.keyboard.type(text);
    },

    async click({ handle, id }) {
      const { x, y } = await reachable(handle, id);
      await clickAt(x, y);
    },

    // The list dropped down by a click, the item reached with the arrow
    // keys and taken with Enter: one selection change, or none for the item
    // already selected.
    async pick({ handle, id, text }) {
      const { x, y } = await reachable(handle, id);
      await pickFromList(handle, id, text, () => clickAt(x, y));
    },

    // The list focused and dropped down with the keyboard (Alt+Down, as F4
    // does on Windows), the item reached with the arrow keys and taken with
    // Enter.
    async "pick-by-keyboard"({ handle, id, text }) {
      await reachable(handle, id);
      await pickFromList(handle, id, text, async () => {
        await page.focus(`[data-qhandle="${handle}"] > select[data-control="${id}"]`);
        await press("Alt+ArrowDown");
      });
    },

    // Whatever else is on screen beside the window: modal windows, a menu, a
    // list left dropped down, another window.
    async "other-windows"({ handle }) {
      const others = await page.evaluate((handle) => {
        const found = [];
        document.querySelectorAll("dialog[open]").forEach((box) => found.push(`modal ${box.dataset.dialog ?? box.querySelector("[data-dialog]")?.dataset.dialog}`));
        if (document.querySelector("[data-window-menu]")) found.push("window menu");
        document.querySelectorAll("select").forEach((list) => {
          if (list.matches(":open")) found.push(`list ${list.dataset.control} dropped down`);
        });
        document.querySelectorAll("#quorin .q-frame > [data-qhandle]").forEach((window) => {
          if (window.dataset.qhandle !== String(handle) && !window.hidden) found.push(`window ${window.dataset.dialog}`);
        });
        return found;
      }, handle);
      return { others };
    },

    // Whether it did is for the test to find out.
    async "open-list"({ handle, id }) {
      const { x, y } = await reachable(handle, id);
      await clickAt(x, y);
      await dropsDown(handle, id);
    },

    async "choose-tab"({ handle, id, number }) {
      const { x, y } = await reachable(handle, id, number);
      await clickAt(x, y);
    },

    async press({ text }) {
      const focused = await page.evaluate(() => document.activeElement && document.activeElement !== document.body);
      if (!focused) throw new Error("No control has the focus to take the keys");
      await press(text);
    },

    async "menu-items"({ handle }) {
      const menu = await openWindowMenu(handle);
      const items = await menu.$$eval("[role=menuitem]", (entries) => entries.map((entry) => entry.dataset.text));
      await press("Escape");
      return { items };
    },

    async "choose-menu-item"({ handle, number }) {
      const menu = await openWindowMenu(handle);
      const item = await menu.$(`[role=menuitem][data-command="${number}"]`);
      if (!item) {
        await press("Escape");
        throw new Error(`The window menu has no item ${number}`);
      }
      await clickOn(item);
    },

    async picture({ handle, id }) {
      await settle();
      // Any control that is there, reachable or not.
      const found = await page.evaluate(locate, handle, id);
      if (!found.box) throw new Error(found.failure);
      const { box } = found;
      const clip = {
        x: Math.floor(box.x) - PICTURE_MARGIN,
        y: Math.floor(box.y) - PICTURE_MARGIN,
        width: Math.ceil(box.width) + 2 * PICTURE_MARGIN,
        height: Math.ceil(box.height) + 2 * PICTURE_MARGIN,
      };
      // What the screen shows there now (a phone's bar at the bottom of the
      // screen stays where it is), the control scrolled into view first.
      return { picture: await page.screenshot({ clip, encoding: "base64", captureBeyondViewport: false }) };
    },
  };

  return async function act(request) {
    const answer = { shown: [] };
    try {
      const action = actions[request.action];
      if (!action) throw new Error(`no such action: ${request.action}`);
      Object.assign(answer, await action(request));
    } catch (error) {
      answer.failure = `${request.action}: ${error.message}`;
    }
    try {
      answer.shown = await closeModals(request);
    } catch (error) {
      answer.failure = `${answer.failure ?? request.action}: ${error.message}`;
    }
    return answer;
  };
}
