// A static file server for the page, on 127.0.0.1 only: node web/serve.mjs DIR [PORT]
// (PORT 0 or none: a free port). Prints the page's address once it listens. Every answer carries
// the cross-origin isolation headers, under which the page runs its threaded build.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';

const root = resolve(process.argv[2] ?? '.');
const port = Number(process.argv[3] ?? 0);
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.txt': 'text/plain; charset=utf-8', '.json': 'application/json', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml',
};
const isolation = { 'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp' };

async function fileFor(urlPath) {
  let path = normalize(join(root, decodeURIComponent(urlPath)));
  if (path !== root && !path.startsWith(root + sep)) return null;
  if ((await stat(path)).isDirectory()) path = join(path, 'index.html');
  return path;
}

const server = createServer(async (request, response) => {
  try {
    const path = await fileFor(new URL(request.url, 'http://localhost').pathname);
    if (path === null) throw new Error('outside');
    const body = await readFile(path);
    response.writeHead(200, { 'Content-Type': types[extname(path)] ?? 'application/octet-stream',
                              'Cache-Control': 'no-cache', ...isolation });
    response.end(body);
  } catch {
    response.writeHead(404, { 'Content-Type': 'text/plain', ...isolation });
    response.end('not found\n');
  }
});
server.listen(port, '127.0.0.1', () => {
  console.log(`http://127.0.0.1:${server.address().port}/`);
});
