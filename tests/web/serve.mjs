// A small static web server for the site's tests, on a free port of localhost: it serves the
// files of one folder, which a test may change (a second build at the same address) or take down
// (every request then fails as without a network) or stall (it takes every request and never
// answers, as behind a dead uplink). Like many static hosts it lets the browser
// keep what it serves for ten minutes, so a new build must get past the browser's HTTP cache.
import http from 'node:http';
import { readFile } from 'node:fs/promises';
import path from 'node:path';

const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
                '.webmanifest': 'application/manifest+json', '.png': 'image/png' };

export async function serve(root) {
  const site = { root, down: false, stalled: false, requests: [] };
  const server = http.createServer(async (request, response) => {
    if (site.down) {
      request.socket.destroy();
      return;
    }
    if (site.stalled)
      return;
    const url = new URL(request.url, 'http://localhost');
    site.requests.push(url.pathname);
    const name = path.join(site.root, decodeURIComponent(url.pathname).replace(/\/$/, '/index.html'));
    const type = types[path.extname(name)];
    try {
      if (!type || path.relative(site.root, name).startsWith('..'))
        throw new Error('not a file of the site');
      const body = await readFile(name);
      response.writeHead(200, { 'Content-Type': type, 'Cache-Control': 'max-age=600' });
      response.end(body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found');
    }
  });
  await new Promise(resolve => server.listen(0, 'localhost', resolve));
  site.url = `http://localhost:${server.address().port}/`;
  site.close = () => new Promise(resolve => {
    server.closeAllConnections();
    server.close(resolve);
  });
  return site;
}
