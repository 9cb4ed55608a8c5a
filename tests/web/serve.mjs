// A small static web server for the site's tests, on a free port of localhost, that misbehaves
// as a school's server, proxy or portal may. It serves the files of one folder, `root`, at the
// address `url` (the server's root, or a folder of it: `mount`). A test may change what it
// serves at any time:
//   root       the folder served (a second build at the same address)
//   copied     files served from another folder instead, by name ('sw.js': a folder), as in a
//              deploy copied file by file
//   pages      further pages of the same server under the site's folder, by name: contents
//   faults     how a file is answered instead, by name, or '*' for every one: one of `answers`
//   down       every request fails, as without a network; dropConnections() ends those already
//              open (a stalled or trickling answer)
// `requests` lists the names asked for, in order; `sent`, by name, how many bytes of a
// trickling answer have been sent so far. Like many static hosts it lets the browser
// keep what it serves for ten minutes, so a new build must get past the browser's HTTP cache.
import http from 'node:http';
import { readFile } from 'node:fs/promises';
import path from 'node:path';

const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
                '.webmanifest': 'application/manifest+json', '.png': 'image/png' };

const html = text => `<!doctype html><html><head><title>${text}</title></head><body><h1>${text}</h1></body></html>`;

function send(response, status, type, body) {
  response.writeHead(status, { 'Content-Type': type, 'Cache-Control': 'max-age=600' });
  response.end(body);
}

// Each misbehaviour: answers the request for `body`, the file it asks for, of the type `type`;
// a trickle tells `progress` how many bytes it has sent.
export const answers = {
  'error page': (response) => send(response, 200, types['.html'], html('Service Unavailable')),
  'server error': (response) => send(response, 500, types['.html'], html('Internal Server Error')),
  'login page': (response) => send(response, 200, types['.html'], html('ログイン / Sign in to the network')),
  'not found': (response) => send(response, 404, 'text/plain', 'not found'),
  // The whole length announced, half of it sent, then the connection closed.
  'cut off': (response, body) => {
    response.writeHead(200, { 'Content-Length': body.length, 'Cache-Control': 'max-age=600' });
    response.write(body.subarray(0, body.length >> 1), () => response.destroy());
  },
  // 20 kB/s, in 2 kB every 100 ms.
  trickle: (response, body, type, progress) => {
    response.writeHead(200, { 'Content-Type': type, 'Content-Length': body.length });
    let sent = 0;
    const timer = setInterval(() => {
      if (response.destroyed || sent >= body.length) {
        clearInterval(timer);
        response.end();
        return;
      }
      response.write(body.subarray(sent, sent += 2048));
      progress(Math.min(sent, body.length));
    }, 100);
  },
  // The request taken and never answered, as behind a dead uplink.
  stall: () => {},
};

export async function serve(root, { mount = '/' } = {}) {
  const site = { root, copied: {}, pages: {}, faults: {}, down: false, requests: [], sent: {} };
  const server = http.createServer(async (request, response) => {
    if (site.down) {
      request.socket.destroy();
      return;
    }
    const pathname = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    if (!pathname.startsWith(mount))
      return answers['not found'](response);
    const name = pathname.slice(mount.length).replace(/(^|\/)$/, '$1index.html');
    site.requests.push(name);
    let body;
    const type = types[path.extname(name)];
    try {
      if (name in site.pages) {
        body = Buffer.from(site.pages[name]);
      } else {
        const folder = site.copied[name] ?? site.root;
        const file = path.join(folder, name);
        if (!type || path.relative(folder, file).startsWith('..'))
          throw new Error('not a file of the site');
        body = await readFile(file);
      }
    } catch {
      return answers['not found'](response);
    }
    const fault = site.faults[name] ?? site.faults['*'];
    if (fault)
      answers[fault](response, body, type, bytes => { site.sent[name] = bytes; });
    else
      send(response, 200, type, body);
  });
  await new Promise(resolve => server.listen(0, 'localhost', resolve));
  site.url = `http://localhost:${server.address().port}${mount}`;
  site.dropConnections = () => server.closeAllConnections();
  site.close = () => new Promise(resolve => {
    server.closeAllConnections();
    server.close(resolve);
  });
  return site;
}
