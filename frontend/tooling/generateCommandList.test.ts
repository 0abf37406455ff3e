import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, describe, expect, it } from 'vitest';
import { renderCommandListModule as render } from './generateCommandList.mjs';

const scratch = mkdtempSync(join(tmpdir(), 'sevanto-command-list-'));
afterAll(() => rmSync(scratch, { recursive: true, force: true }));

describe('renderCommandListModule', () => {
  it('writes every command with how it runs, in the list’s order', () => {
    const module = render(
      JSON.stringify({
        commands: [
          { name: 'quorvel_status', runs: 'serial' },
          { name: 'transcribe_quorvel', runs: 'engine' },
          { name: 'updater_install', runs: 'async' },
        ],
      }),
      'list.json',
    );
    expect(module).toContain(
      "  { name: 'quorvel_status', runs: 'serial' },\n  { name: 'transcribe_quorvel', runs: 'engine' },\n" +
        "  { name: 'updater_install', runs: 'async' },\n] as const;",
    );
  });

  it.each([
    ['malformed JSON', '{', /^list\.json is not valid JSON: /],
    ['no commands', '{"commands": []}', /^list\.json has no "commands" list\.$/],
    ['a camelCase name', '{"commands": [{"name": "quorvelStatus", "runs": "serial"}]}', /command 1 has no snake_case "name"/],
    ['an unknown run mode', '{"commands": [{"name": "a_b", "runs": "later"}]}', /command 1 \(a_b\) runs "later"; expected one of/],
    ['a repeated name', '{"commands": [{"name": "a", "runs": "async"}, {"name": "a", "runs": "serial"}]}', /command 2 repeats the name a\./],
  ])('refuses %s, naming the source', (_case, json, message) => {
    expect(() => render(json, 'list.json')).toThrow(message);
  });

  it('the command line writes the module once and leaves an unchanged file alone', () => {
    const source = join(scratch, 'list.json');
    writeFileSync(source, JSON.stringify({ commands: [{ name: 'data_locations', runs: 'serial' }] }));
    const env = { ...process.env, SEVANTO_COMMAND_LIST: source, SEVANTO_GENERATED_DIR: scratch };
    const run = () => execFileSync(process.execPath, [join(import.meta.dirname, 'generateCommandList.mjs')], { env });
    run();
    const output = join(scratch, 'nativeCommandList.ts');
    const firstWrite = statSync(output).mtimeMs;
    run();
    expect(statSync(output).mtimeMs).toBe(firstWrite);
    expect(readFileSync(output, 'utf8')).toContain("{ name: 'data_locations', runs: 'serial' }");
  });

  it('the command line fails with a readable message for a missing list', () => {
    const env = { ...process.env, SEVANTO_COMMAND_LIST: join(scratch, 'absent.json'), SEVANTO_GENERATED_DIR: scratch };
    expect(() =>
      execFileSync(process.execPath, [join(import.meta.dirname, 'generateCommandList.mjs')], { env, stdio: 'pipe' }),
    ).toThrow(/Cannot read the native command list at .*absent\.json\. Set SEVANTO_COMMAND_LIST/);
  });
});
