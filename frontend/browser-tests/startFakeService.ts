// A stand-in for the maker's services on loopback, for the browser preview
// to reach with its own requests: it answers the page's CORS preflights,
// records every request and replies as the test tells it.
import { createServer, type IncomingMessage, type ServerResponse } from 'node:http';
import type { AddressInfo } from 'node:net';

export interface ReceivedRequest {
  method: string;
  path: string;
  headers: IncomingMessage['headers'];
  body: unknown;
}

export type Reply =
  | { status: number; json?: unknown; text?: string }
  /** Holds the request open without answering, as a stalled service does. */
  | 'never';

export interface FakeService {
  readonly origin: string;
  /** Requests other than preflights, in arrival order. */
  readonly received: ReceivedRequest[];
  reply: (request: ReceivedRequest) => Reply;
  close(): Promise<void>;
}

function readBody(request: IncomingMessage): Promise<string> {
  return new Promise((resolve, reject) => {
    const chunks: Buffer[] = [];
    request.on('data', (chunk: Buffer) => chunks.push(chunk));
    request.on('end', () => resolve(Buffer.concat(chunks).toString('utf8')));
    request.on('error', reject);
  });
}

function allowPage(response: ServerResponse): void {
  response.setHeader('access-control-allow-origin', '*');
  response.setHeader('access-control-allow-methods', 'POST');
  response.setHeader('access-control-allow-headers', 'content-type, x-user-id');
}

/** Listens on 127.0.0.1 at `port` (0 for any free one). */
export function startFakeService(port: number): Promise<FakeService> {
  const held = new Set<ServerResponse>();
  const service: FakeService = {
    origin: '',
    received: [],
    reply: () => ({ status: 200, json: {} }),
    close: async () => {},
  };
  const server = createServer(async (request, response) => {
    allowPage(response);
    if (request.method === 'OPTIONS') {
      response.writeHead(204).end();
      return;
    }
    const text = await readBody(request);
    let body: unknown = text;
    try {
      body = JSON.parse(text);
    } catch {
      // Kept as text.
    }
    const received = { method: request.method ?? '', path: request.url ?? '', headers: request.headers, body };
    service.received.push(received);
    const reply = service.reply(received);
    if (reply === 'never') {
      held.add(response);
      return;
    }
    const payload = reply.json !== undefined ? JSON.stringify(reply.json) : (reply.text ?? '');
    response.writeHead(reply.status, { 'content-type': reply.json !== undefined ? 'application/json' : 'text/plain' }).end(payload);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      const { port: bound } = server.address() as AddressInfo;
      Object.assign(service, {
        origin: `http://127.0.0.1:${bound}`,
        close: () =>
          new Promise<void>((done) => {
            for (const response of held) response.destroy();
            server.closeAllConnections();
            server.close(() => done());
          }),
      });
      resolve(service);
    });
  });
}

/** Loopback ports that were free a moment ago, for a build to bake in before its services start. */
export async function reserveLoopbackPorts(count: number): Promise<number[]> {
  // All are held open together, so no two answers are the same port.
  const servers = Array.from({ length: count }, () => createServer());
  const ports = await Promise.all(
    servers.map(
      (server) =>
        new Promise<number>((resolve, reject) => {
          server.once('error', reject);
          server.listen(0, '127.0.0.1', () => resolve((server.address() as AddressInfo).port));
        }),
    ),
  );
  await Promise.all(servers.map((server) => new Promise((done) => server.close(done))));
  return ports;
}
