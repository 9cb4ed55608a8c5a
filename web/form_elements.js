'use strict';
// The form's elements: one HTML element for each control of the core's form (web/form_json.h)
// at the control's box, showing its state, with Tab in the form's order, and a canvas for each
// picture box.
const pageElements = (() => {
  const { attachPointer } = pagePointer;

  // Makes the elements of the core's `form` (its JSON) in `root`, which pass their clicks and
  // pointer input to `front`'s click(control id) and pointer(box id, ...) (pointer_input.js).
  // Returns the controls, [control id] = { data, el, input }, and the picture boxes by box id.
  function makeForm(front, form, root) {
    root.style.width = form.width + 'px';
    root.style.height = form.height + 'px';
    root.style.background = form.back;
    root.style.font = form.font;
    const boxes = [];
    const byId = {};
    const controls = form.controls.map((c, id) => {
      const control = make(front, c, id, boxes);
      (c.container ? byId[c.container].el : root).append(control.el);
      byId[c.id] = control;
      return control;
    });
    // Tab visits the controls in the form's reading order, the desktop's.
    form.tabOrder.forEach((id, i) => {
      const { el, input } = byId[id];
      (input || el).tabIndex = i + 1;
    });
    return { controls, boxes };
  }

  function place(el, c) {
    el.style.left = c.left + 'px';
    el.style.top = c.top + 'px';
    el.style.width = c.width + 'px';
    el.style.height = c.height + 'px';
  }

  // A picture box: its canvas, and for a box that shows a table the table itself, unseen, for
  // a screen reader (the canvas, whose numbers are pixels, is left out of what it reads).
  function makeBox(front, c, boxes) {
    const el = document.createElement('div');
    el.className = 'box';
    const bitmap = document.createElement('canvas');
    bitmap.id = c.id;
    bitmap.className = 'bitmap';
    bitmap.width = c.width;
    bitmap.height = c.height;
    el.append(bitmap);
    let table = null;
    if (c.a11y.role === 'table') {
      bitmap.setAttribute('aria-hidden', 'true');
      table = document.createElement('table');
      table.className = 'unseen';
      el.append(table);
    } else {
      bitmap.setAttribute('role', 'img');
    }
    // BackColor until the first frame, which copies what the core drew at its start. The canvas
    // is only ever written with putImageData, which a canvas kept in memory takes directly; WebKit
    // would otherwise keep it on the GPU and upload each copy (14 ms of its first frame here).
    const pixels = bitmap.getContext('2d', { willReadFrequently: true });
    pixels.fillStyle = c.back;
    pixels.fillRect(0, 0, c.width, c.height);
    const box = { index: boxes.length, data: c, el, bitmap, pixels, table };
    boxes.push(box);
    attachPointer(front, box);
    return box;
  }

  // Each kind of control: how its element is made (`make`, returning { el, input, box }) and how
  // it shows the state the core hands over (`show`), whole.
  const kinds = {
    button: {
      make(front, c, id) {
        const el = document.createElement('button');
        el.type = 'button';
        el.addEventListener('click', () => front.click(id));
        return { el };
      },
      show(control, s) {
        setText(control.el, s.caption);
        control.el.disabled = !s.enabled;
      },
    },
    option: { make: makeMarked('radio'), show: showMarked },
    check: { make: makeMarked('checkbox'), show: showMarked },
    label: {
      make(front, c) {
        const el = document.createElement('div');
        el.className = 'label';
        el.style.color = c.fore;
        el.style.background = c.back;
        const span = document.createElement('span');
        if (c.stretch !== 100)
          span.style.transform = `scaleX(${c.stretch / 100})`;
        el.append(span);
        return { el };
      },
      show: (control, s) => setText(control.el.firstChild, s.caption),
    },
    box: {
      make(front, c, id, boxes) {
        const box = makeBox(front, c, boxes);
        return { el: box.el, box };
      },
      show() {},
    },
  };

  // An option button or a check box: a label with its mark and its caption.
  function makeMarked(type) {
    return (front, c, id) => {
      const el = document.createElement('label');
      const input = document.createElement('input');
      input.type = type;
      // The core decides the selection: after its Click the box shows the core's value again,
      // changed or not.
      input.addEventListener('click', () => {
        front.click(id);
        input.checked = control.data.value !== 0;
      });
      for (const event of ['focus', 'blur', 'keyup'])
        input.addEventListener(event, () => showFocus(el, input));
      el.append(input, caption(c));
      const control = { el, input };
      return control;
    };
  }

  function showMarked(control, s) {
    const { el, input } = control;
    setText(el.lastChild, s.caption);
    input.disabled = !s.enabled;
    input.checked = s.value !== 0;
    // The caption greys with its box: a class, as :has() came only in Chrome 105 and
    // Firefox 121.
    el.classList.toggle('disabled', !s.enabled);
    // A mark disabled under the focus loses it without a blur in some browsers.
    showFocus(el, input);
  }

  function make(front, c, id, boxes) {
    const made = kinds[c.kind].make(front, c, id, boxes);
    if (c.kind !== 'box')
      made.el.id = c.id;
    const control = Object.assign(made, { data: c, input: made.input ?? null, box: made.box ?? null });
    show(control, c);
    return control;
  }

  // The text of `el`, left alone where it has it already.
  function setText(el, text) {
    if (el.textContent !== text)
      el.textContent = text;
  }

  // The control's font at the weight of its state: one class of the page's style sheet.
  function showFont(control, s) {
    const font = fontClass((s.bold ? 'bold ' : '') + control.data.font);
    if (font !== control.font) {
      if (control.font)
        control.el.classList.remove(control.font);
      control.el.classList.add(font);
      control.font = font;
    }
  }

  // An option's or a check box's caption, narrowed as the core narrowed its font where it is
  // wider than the room right of its mark ("nonClear" in the stand-in face).
  function caption(c) {
    const span = document.createElement('span');
    span.className = 'caption';
    span.textContent = c.caption;
    if (c.stretch !== 100)
      span.style.transform = `scaleX(${c.stretch / 100})`;
    return span;
  }

  // Focus from the keyboard on an option's or a check box's mark frames its caption (shell.html).
  function showFocus(el, input) {
    el.classList.toggle('keyboard-focus', input.matches(':focus-visible'));
  }

  // Each font of the controls is one rule of the page's style sheet, which the browser parses
  // once, not once for every element that shows it.
  const fontClasses = new Map();
  function fontClass(font) {
    let name = fontClasses.get(font);
    if (name === undefined) {
      name = 'font' + fontClasses.size;
      const sheet = document.getElementById('fonts').sheet;
      sheet.insertRule(`.${name} { font: ${font}; }`, sheet.cssRules.length);
      fontClasses.set(font, name);
    }
    return name;
  }

  // Sets the attribute `name` of `el` to `value`, or removes it where `value` is null; the DOM
  // is left alone where it has the value already.
  function setAttribute(el, name, value) {
    if (value === null)
      el.removeAttribute(name);
    else if (el.getAttribute(name) !== value)
      el.setAttribute(name, value);
  }

  // The element that holds the description `text` of the element `el` (made for `id`, outside the
  // form, where it is never seen), or none where the text is empty.
  function describe(el, id, text) {
    const holderId = id + '-description';
    let holder = document.getElementById(holderId);
    if (!holder && text) {
      holder = document.createElement('div');
      holder.id = holderId;
      document.getElementById('descriptions').append(holder);
    }
    if (holder && holder.textContent !== text)
      holder.textContent = text;
    setAttribute(el, 'aria-describedby', text ? holderId : null);
  }

  // The table `a.table` with its name `a.name` as its caption: a row of column headings, then
  // each row with its heading.
  function showTable(table, a) {
    const cell = (tag, text, scope) => {
      const el = document.createElement(tag);
      el.textContent = text;
      if (scope)
        el.scope = scope;
      return el;
    };
    const caption = document.createElement('caption');
    caption.textContent = a.name;
    const head = document.createElement('tr');
    head.append(cell('td', ''), ...a.table.columns.map(text => cell('th', text, 'col')));
    const rows = a.table.rows.map((heading, r) => {
      const row = document.createElement('tr');
      row.append(cell('th', heading, 'row'), ...a.table.cells[r].map(text => cell('td', text)));
      return row;
    });
    table.replaceChildren(caption, head, ...rows);
  }

  // What a screen reader is told of the control `c` (its "a11y"): a name of its own where its
  // caption alone does not tell it apart, a tool button's on/off state, a description, a
  // picture box's text alternative or table. Checked and disabled are the elements' own.
  function showAccessible(control, c) {
    const { el, input, box } = control;
    const a = c.a11y;
    switch (a.role) {
    case 'graphic':
      setAttribute(box.bitmap, 'aria-label', a.description || a.name);
      return;
    case 'table':
      showTable(box.table, a);
      describe(box.table, c.id, a.description);
      return;
    case 'hidden':
      el.setAttribute('aria-hidden', 'true');
      return;
    case 'text':
      showName(el, a.name === c.caption ? null : a.name);
      return;
    case 'toggle':
      setAttribute(el, 'aria-pressed', String(a.pressed));
      break;
    }
    setAttribute(input || el, 'aria-label', a.name === c.caption ? null : a.name);
    describe(input || el, c.id, a.description);
  }

  // A label whose name is not its caption (a number and its unit, drawn apart) reads the name
  // from an unseen copy instead of the caption.
  function showName(el, name) {
    const caption = el.firstChild;
    let copy = caption.nextSibling;
    if (name !== null && !copy) {
      copy = document.createElement('span');
      copy.className = 'unseen';
      el.append(copy);
    }
    setAttribute(caption, 'aria-hidden', name === null ? null : 'true');
    if (copy)
      copy.textContent = name ?? '';
  }

  // Says `text` once, politely, without moving the focus. Its new text node makes a screen reader
  // read it even where it is the text said before.
  function announce(text) {
    document.getElementById('announcement').textContent = text;
  }

  // Shows the state `s` the core handed over (web/form_json.h) on the control's element, whole.
  function show(control, s) {
    control.data = Object.assign({}, control.data, s);
    place(control.el, s);
    showAccessible(control, control.data);
    if (control.data.kind !== 'box')
      showFont(control, s);
    kinds[control.data.kind].show(control, s);
  }

  return { makeForm, show, announce };
})();
