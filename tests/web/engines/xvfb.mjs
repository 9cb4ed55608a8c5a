// A virtual X display of its own for a browser that needs one. Xvfb takes the first free display
// number itself (-displayfd), so tests running in parallel never share one or race for one.
import { spawn } from 'node:child_process';

export function startXvfb() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-nolisten', 'tcp', '-noreset', '-screen', '0', '1280x1024x24'],
                     { stdio: ['ignore', 'ignore', 'inherit', 'pipe'] });
  const stop = () => xvfb.kill();
  process.once('exit', stop);
  return new Promise((resolve, reject) => {
    let written = '';
    xvfb.stdio[3].on('data', chunk => {
      written += chunk;
      if (written.endsWith('\n'))
        resolve({ display: ':' + written.trim(), stop });
    });
    xvfb.once('error', reject);
    xvfb.once('exit', code => reject(new Error(`Xvfb ended (${code}) before it had a display`)));
  });
}
