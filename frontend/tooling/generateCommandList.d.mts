/** The TypeScript module for a command list given as JSON text; throws an Error naming the source and the first problem. */
export function renderCommandListModule(jsonText: string, sourceName: string): string;
