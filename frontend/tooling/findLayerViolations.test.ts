import { describe, expect, it } from 'vitest';
import { findLayerViolations } from './findLayerViolations';
import { readSourceFiles } from './sourceFiles';

describe('the core stays below the views', () => {
  it('no file of src/core imports React or anything of src/app', () => {
    expect(findLayerViolations(readSourceFiles('src'))).toEqual([]);
  });

  it.each([
    ['React', "import { useState } from 'react';", 'react'],
    ['React DOM', "import { createRoot } from 'react-dom/client';", 'react-dom/client'],
    ['a React type', "import type { ReactNode } from 'react';", 'react'],
    ['a view', "import { MainWindow } from '../../app/main/MainWindow';", '../../app/main/MainWindow'],
    ['a re-export of a view', "export { useStore } from '../../app/useStore';", '../../app/useStore'],
    ['a module loaded later', "const view = await import('../../app/preview/PreviewEntry');", '../../app/preview/PreviewEntry'],
    ['a side-effect import', "import '../../app/main.css';", '../../app/main.css'],
  ])('a planted import of %s is found with its line', (_case, statement, specifier) => {
    const planted = { path: 'src/core/dictation/planted.ts', text: `// planted\n${statement}\n` };
    expect(findLayerViolations([planted])).toEqual([{ path: planted.path, line: 2, specifier }]);
  });

  it.each([
    ['core/app, which is part of the core', "import type { AppCore } from '../app/createAppCore';", 'src/core/companion/x.ts'],
    ['a package whose name starts with react', "import x from 'reactive-streams';", 'src/core/x.ts'],
    ['a view importing React', "import { useState } from 'react';", 'src/app/x.tsx'],
  ])('allows %s', (_case, statement, path) => {
    expect(findLayerViolations([{ path, text: statement }])).toEqual([]);
  });
});
