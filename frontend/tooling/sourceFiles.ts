// The front end's own source files, read for the checks that hold its layers
// and its wording in place.
import { readdirSync, readFileSync } from 'node:fs';
import { join, relative } from 'node:path';

export interface SourceFile {
  /** Path from the front end's folder, with "/" separators: "src/core/x.ts". */
  readonly path: string;
  readonly text: string;
}

export const frontendRoot = join(import.meta.dirname, '..');

/** Every .ts and .tsx file under the given folder of the front end, tests and generated files included. */
export function readSourceFiles(folder: string): SourceFile[] {
  const files: SourceFile[] = [];
  const walk = (directory: string) => {
    for (const entry of readdirSync(directory, { withFileTypes: true })) {
      const path = join(directory, entry.name);
      if (entry.isDirectory()) walk(path);
      else if (/\.tsx?$/.test(entry.name)) {
        files.push({ path: relative(frontendRoot, path).split('\\').join('/'), text: readFileSync(path, 'utf8') });
      }
    }
  };
  walk(join(frontendRoot, folder));
  return files;
}
