// The front end's core is plain TypeScript that runs and is tested without a
// page: it imports neither React nor the views of src/app, which build on it.
import { posix } from 'node:path';
import type { SourceFile } from './sourceFiles';

export interface LayerViolation {
  readonly path: string;
  readonly line: number;
  readonly specifier: string;
}

// Static imports and re-exports ("import x from", "import 'x'", "export … from")
// and dynamic imports, each with the module specifier they name.
const kSpecifiers = /(?:\bimport\s*(?:type\s+)?(?:[\w*{}\s,$]+\s+from\s*)?|\bexport\s+(?:type\s+)?(?:\*(?:\s+as\s+\w+)?|\{[^}]*\})\s*from\s*|\bimport\s*\(\s*)(['"])([^'"]+)\1/g;

function isReact(specifier: string): boolean {
  return /^react(?:-dom)?(?:\/|$)/.test(specifier);
}

function reachesApp(fromPath: string, specifier: string): boolean {
  if (!specifier.startsWith('.')) return false;
  const target = posix.normalize(posix.join(posix.dirname(fromPath), specifier));
  return target === 'src/app' || target.startsWith('src/app/');
}

/** Every import of a core file that names React or reaches into src/app. */
export function findLayerViolations(files: readonly SourceFile[]): LayerViolation[] {
  const violations: LayerViolation[] = [];
  for (const file of files) {
    if (!file.path.startsWith('src/core/')) continue;
    for (const match of file.text.matchAll(kSpecifiers)) {
      const specifier = match[2]!;
      if (!isReact(specifier) && !reachesApp(file.path, specifier)) continue;
      const line = file.text.slice(0, match.index).split('\n').length;
      violations.push({ path: file.path, line, specifier });
    }
  }
  return violations;
}
