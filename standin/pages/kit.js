// What every page uses: its address, the server, the application, and safe markup.
import './drag.js';

export const root = `${location.origin}/v8/`;

// "html/#/ticket?uid=1" and "cart.php?uid=1" are the routes "ticket" and "cart.php".
const address = () => location.hash.slice(1) || location.pathname + location.search;
export const route = () => address().split('?')[0].split('/').pop().toLowerCase();
export const query = () => new URLSearchParams(address().split('?')[1]);

// The user and the signature that the page was opened with go along with every request and link.
function withUser(values) {
  const all = new URLSearchParams(values);
  for (const name of ['uid', 'timestamp', 'queryid', 'appid'])
    if (query().has(name)) all.set(name, query().get(name));
  return all;
}

async function request(method, name, values) {
  const reply = await fetch(`${root}data/${name}?${withUser(values)}`, {method, cache: 'no-store'})
    .then(response => response.json())
    .catch(() => ({error: 1, message: '网络不太好，请稍后再试'}));
  if (reply.error) throw new Error(reply.message);
  return reply.content;
}

export const get = (name, values = {}) => request('GET', name, values);
export const post = (name, values = {}) => request('POST', name, values);

export const send = command => PageBridge.call('fnCalledFromJS', null, command);

// A text as a field of a command, which the application decodes twice and splits at commas.
export const field = text => encodeURI(encodeURI(text.replaceAll(',', '，')));

// Markup

class Markup {
  constructor(text) { this.text = text; }
}

function escaped(value) {
  if (value instanceof Markup) return value.text;
  if (Array.isArray(value)) return value.map(escaped).join('');
  return value === false ? '' : String(value ?? '').replace(/[&<>"']/g, c => `&#${c.charCodeAt(0)};`);
}

export const html = (parts, ...values) =>
  new Markup(parts.reduce((text, part, index) => text + escaped(values[index - 1]) + part));

let shown = null;

// A refresh that changes nothing leaves the page alone.
export function show(markup) {
  if (markup.text === shown) return;
  shown = markup.text;
  document.querySelector('main').innerHTML = shown;
}

export const header = (title, right = '', back = 'back') => html`
  <header><button class="back" data-do="${back}" aria-label="返回"></button><h1>${title}</h1><span>${right}</span></header>`;

export const heading = (title, note = '') => html`<h2>${title}<small>${note}</small></h2>`;

export const empty = (emoji, text, more = '') => html`<div class="empty"><i>${emoji}</i><p>${text}</p>${more}</div>`;

let toastTimer = 0;

export function toast(text) {
  const box = document.getElementById('toast');
  box.textContent = text;
  box.classList.add('on');
  clearTimeout(toastTimer);
  toastTimer = setTimeout(() => box.classList.remove('on'), 2400);
}

// Taps: data-send is a command, data-open a page, and data-do an action that gets the element's data.

const residentRoutes = ['needquan', 'needallpoint', 'treasure', 'cinfolist', 'competitive', 'competlist', 'courses'];

export function open(target) {
  const [path, own] = target.split('?');
  const url = `${root}${path}?${withUser(own)}`;
  // A resident page must stay where it is, so the application opens the other in its web page screen.
  if (residentRoutes.includes(route())) send(`inweb:url:${url}`);
  else location.href = `${url}&inner=1`;
}

export const goBack = command => query().has('inner') ? history.back() : send(command);

const actions = {back: () => goBack('back:'), reload: () => location.reload()};

// A refusal or a lost connection ends as a toast.
const guarded = action => (...values) => {
  (async () => action(...values))().catch(error => toast(error.message));
};

export const onTap = more => Object.assign(actions, more);

// The functions that the application calls.
export function provide(functions) {
  for (const [name, action] of Object.entries(functions)) window[name] = guarded(action);
}

document.addEventListener('click', event => {
  const data = event.target.closest('[data-send], [data-open], [data-do]')?.dataset;
  if (data?.send) send(data.send);
  else if (data?.open) open(data.open);
  else if (data?.do) guarded(actions[data.do])(data);
});
