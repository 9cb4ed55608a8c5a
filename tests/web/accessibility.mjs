// What a screen reader gets of the page: the browser's accessibility tree, as far as each engine's
// driver shows it (engines/).
//   chromium  the whole tree, Accessibility.getFullAXTree over CDP: every node's role, name and
//             states, and the id of the form's element it belongs to
//   firefox   which elements have a given role and name (WebDriver BiDi's accessibility locator,
//             puppeteer's aria/ query)
//   webkit    an element's computed role and name (WebDriver's computedrole and computedlabel)
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';

// The control an element belongs to is named by the nearest id at or around it (an option's
// input is its label's), where a picture box's own elements (hyo's table) take its canvas's id.

// Chromium's tree: [{ role, name, description, id, states, children, text }], where `id` names
// the control the node's DOM node belongs to, `states` the node's properties by name ({ pressed: 'true', checked: 'false', disabled: true,
// ... }), `children` its unignored child nodes and `text` all the text of its subtree.
// Ignored nodes are left out; their unignored children take their place.
export async function chromiumTree(tab) {
  const cdp = await tab.ctx.newCDPSession(tab.page);
  try {
    const { root } = await cdp.send('DOM.getDocument', { depth: -1 });
    const idOf = new Map();
    const attribute = (node, name) => {
      const attributes = node.attributes ?? [];
      const at = attributes.findIndex((a, i) => i % 2 === 0 && a === name);
      return at >= 0 ? attributes[at + 1] : null;
    };
    const walk = (node, id) => {
      const box = attribute(node, 'class') === 'box' &&
        (node.children ?? []).find(child => child.nodeName === 'CANVAS');
      const own = attribute(node, 'id') ?? (box ? attribute(box, 'id') : id);
      idOf.set(node.backendNodeId, own);
      for (const child of node.children ?? [])
        walk(child, own);
    };
    walk(root, null);
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map(n => [n.nodeId, n]));
    const made = new Map();
    const make = n => {
      const node = {
        role: n.role?.value ?? '',
        name: n.name?.value ?? '',
        description: n.description?.value ?? '',
        id: idOf.get(n.backendDOMNodeId) ?? null,
        states: Object.fromEntries((n.properties ?? []).map(p => [p.name, p.value.value])),
        children: [],
      };
      made.set(n.nodeId, node);
      return node;
    };
    // The unignored nodes under `n`, ignored ones passed through.
    const under = n => (n.childIds ?? []).flatMap(c => {
      const child = byId.get(c);
      if (!child)
        return [];
      return child.ignored ? under(child) : [made.get(c) ?? make(child)];
    });
    for (const n of nodes.filter(n => !n.ignored))
      (made.get(n.nodeId) ?? make(n)).children = under(n);
    const all = [...made.values()];
    const textOf = node => node.role === 'StaticText' ? node.name : node.children.map(textOf).join('');
    for (const node of all)
      node.text = textOf(node);
    return all.filter(node => node.role !== 'InlineTextBox');
  } finally {
    await cdp.detach();
  }
}

// A table node's cells as text, row by row ([[heading, ...], [cell, ...], ...]).
export function tableCells(table) {
  const rows = [];
  const visit = node => {
    if (node.role === 'row')
      rows.push(node.children.map(cell => cell.text));
    else
      node.children.forEach(visit);
  };
  visit(table);
  return rows;
}

// Firefox: the controls of the elements with the role `role` and the accessible name `name`, in
// document order.
export async function firefoxFind(tab, role, name) {
  const quoted = value => `"${value.replace(/[\\"]/g, c => '\\' + c)}"`;
  const found = await tab.page.$$(`aria/[name=${quoted(name)}][role=${quoted(role)}]`);
  return Promise.all(found.map(el => el.evaluate(e => {
    const own = e.closest('[id]'), box = e.closest('.box');
    return box && !box.contains(own) ? box.querySelector('canvas').id : own?.id ?? null;
  })));
}

// WebKit: the computed role and name of the element `selector` finds.
export async function webkitComputed(tab, selector) {
  const el = await tab.session.findElement({ css: selector });
  return { role: await el.getAriaRole(), name: await el.getAccessibleName() };
}

// Runs axe-core (the version package-lock.json pins) over the page with the given options and
// resolves to its violations: [{ id, help, targets: [{ selector, id }] }], for each element its
// CSS selector and the id of the nearest element with one at or around it (null for none).
const axeSource = readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

export async function axeViolations(tab, options = {}) {
  const source = await axeSource;
  return tab.evaluate(async (source, options) => {
    if (!window.axe)
      (0, eval)(source);
    const { violations } = await window.axe.run(document, options);
    const target = selector => ({ selector, id: document.querySelector(selector).closest('[id]')?.id ?? null });
    return violations.map(v => ({ id: v.id, help: v.help, targets: v.nodes.map(n => target(n.target.join(' '))) }));
  }, source, options);
}
