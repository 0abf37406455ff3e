// Contact sheets for the browser preview: every character in every rig phase
// held at a telling moment (?view=characters), and the card and the pet in
// every dictation phase (?view=companion-sheet).
import { useEffect, useMemo } from 'react';
import type { AppCore } from '../../core/app/createAppCore';
import { companionCharacters, type RigPhase } from '../../core/characters/companionCharacters';
import { companionWindowSize } from '../../core/companion/companionLayout';
import CompanionWindow from '../companion/CompanionWindow';
import { createPreviewCompanionDeps } from './createPreviewCompanionDeps';
import { patternBands, previewPhases, previewSnapshot } from './CompanionPreview';
import { PosedCharacter } from './PosedCharacter';

// Each phase at a moment where its gesture shows.
const kMoments: readonly [RigPhase, number][] = [
  ['idle', 0],
  ['listening', 1.2],
  ['thinking', 1.2],
  ['done', 0.55],
  ['attention', 0.8],
  ['hello', 0.9],
];

export function CharacterSheet() {
  return (
    <table className="character-sheet">
      <thead>
        <tr>
          <th />
          {kMoments.map(([phase, seconds]) => (
            <th key={phase}>
              {phase} <small>{seconds} s</small>
            </th>
          ))}
        </tr>
      </thead>
      <tbody>
        {companionCharacters.map((character) => (
          <tr key={character.id}>
            <th>{character.name}</th>
            {kMoments.map(([phase, seconds]) => (
              <td key={phase}>
                <PosedCharacter id={character.id} phase={phase} seconds={seconds} />
              </td>
            ))}
          </tr>
        ))}
      </tbody>
    </table>
  );
}

function StaticCompanion({ core, mode, phase, avatar }: { core: AppCore; mode: 'card' | 'pet'; phase: (typeof previewPhases)[number]; avatar: string }) {
  const feed = useMemo(() => createPreviewCompanionDeps({ resize: () => {}, hide: () => {}, record: () => {} }), []);
  const snapshot = useMemo(
    () => previewSnapshot(new URLSearchParams({ mode, phase, avatar, motion: 'off', engine: phase === 'processing' ? 'nimbrel' : 'local' }), Date.now()),
    [mode, phase, avatar],
  );
  const size = companionWindowSize(mode, phase, false);
  return (
    <div className="companion-preview-window" style={{ width: size.width, height: size.height }}>
      <CompanionWindow core={core} deps={feed.deps} initialSnapshot={snapshot} />
      {phase === 'recording' && <LevelFeeder send={feed.sendLevels} />}
    </div>
  );
}

function LevelFeeder({ send }: { send(bands: number[]): void }) {
  useEffect(() => {
    const timer = setTimeout(() => send(patternBands(1234)), 50);
    return () => clearTimeout(timer);
  }, [send]);
  return null;
}

export function CompanionSheet({ core }: { core: AppCore }) {
  return (
    <div className="companion-sheet">
      {(['card', 'pet'] as const).map((mode) => (
        <section key={mode}>
          <h2>{mode}</h2>
          <div className="companion-sheet__row">
            {previewPhases.map((phase, index) => (
              <figure key={phase}>
                <StaticCompanion core={core} mode={mode} phase={phase} avatar={companionCharacters[index * 2 + (mode === 'pet' ? 1 : 0)]!.id} />
                <figcaption>{phase}</figcaption>
              </figure>
            ))}
          </div>
        </section>
      ))}
    </div>
  );
}
