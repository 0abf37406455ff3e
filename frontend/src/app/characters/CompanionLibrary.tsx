// The settings' companion library: a preview with reaction buttons, the
// movement choice, the characters by style, and the user's own image.
import { useState } from 'react';
import {
  companionCharacters,
  companionFamilies,
  findCharacter,
  type CharacterFamily,
  type MotionLevel,
  type RigPhase,
} from '../../core/characters/companionCharacters';
import type { CustomAvatar } from '../../core/characters/customAvatar';
import { en } from '../../core/texts/locales/en';
import { CompanionAvatar } from './CompanionAvatar';

export interface CompanionLibraryProps {
  avatar: string;
  customAvatar: CustomAvatar | null;
  motion: MotionLevel;
  onAvatarChange(avatar: string): void;
  onMotionChange(motion: MotionLevel): void;
}

const kReactions: readonly { phase: RigPhase; label: string }[] = (['hello', 'listening', 'thinking', 'done'] as const).map((phase) => ({
  phase,
  label: en.characters.reactions[phase],
}));

const kMovements: readonly { motion: MotionLevel; label: string }[] = [
  { motion: 'quiet', label: 'Quiet' },
  { motion: 'natural', label: 'Natural' },
  { motion: 'lively', label: 'Lively' },
  { motion: 'off', label: 'Still' },
];

export function CompanionLibrary({ avatar, customAvatar, motion, onAvatarChange, onMotionChange }: CompanionLibraryProps) {
  const [family, setFamily] = useState<CharacterFamily | 'all'>('all');
  const [previewPhase, setPreviewPhase] = useState<RigPhase>('hello');
  const [replay, setReplay] = useState(0);
  const isImage = avatar === 'custom' && customAvatar !== null;
  const replayAgain = () => setReplay((count) => count + 1);
  const shown = companionCharacters.filter((character) => family === 'all' || character.family === family);

  return (
    <div className="companion-library">
      <div className="companion-library-preview">
        <CompanionAvatar
          className="companion-library-preview__art"
          avatar={avatar}
          customAvatarDataUrl={customAvatar?.dataUrl}
          customAvatarName={customAvatar?.name}
          motion={motion}
          previewPhase={previewPhase}
          replayKey={replay}
        />
        <div className="companion-library-preview__about">
          <h3>{isImage ? customAvatar.name || 'My image' : findCharacter(avatar).name}</h3>
          <p>{isImage ? en.characters.imageAbout : en.characters.characterAbout}</p>
          {!isImage && (
            <div className="companion-library-reactions" role="group" aria-label={en.characters.reactionsLabel}>
              {kReactions.map(({ phase, label }) => (
                <button
                  key={phase}
                  type="button"
                  className="text-button"
                  aria-pressed={previewPhase === phase}
                  onClick={() => {
                    setPreviewPhase(phase);
                    replayAgain();
                  }}
                >
                  {label}
                </button>
              ))}
            </div>
          )}
        </div>
      </div>

      <label className="companion-library-motion">
        <span>Built-in companion movement</span>
        <select value={motion} onChange={(event) => onMotionChange(event.target.value as MotionLevel)}>
          {kMovements.map(({ motion: value, label }) => (
            <option key={value} value={value}>
              {label}
            </option>
          ))}
        </select>
      </label>
      <small>Movement follows dictation status and respects your system’s reduced-motion setting. Uploaded animations keep their own playback.</small>

      <h3>
        Built-in companions <small>13 characters · 6 styles</small>
      </h3>
      <div className="companion-library-filters" role="group" aria-label={en.characters.stylesLabel}>
        {[{ id: 'all' as const, label: en.characters.allStyles }, ...companionFamilies].map(({ id, label }) => (
          <button key={id} type="button" className="text-button" aria-pressed={family === id} onClick={() => setFamily(id)}>
            {label}
          </button>
        ))}
      </div>
      <div className="companion-library-grid" role="listbox" aria-label={en.characters.avatarListLabel}>
        {shown.map((character) => (
          <button
            key={character.id}
            type="button"
            role="option"
            className="companion-library-item"
            aria-pressed={avatar === character.id}
            aria-selected={avatar === character.id}
            onClick={() => {
              onAvatarChange(character.id);
              replayAgain();
            }}
          >
            <CompanionAvatar avatar={character.id} animate={false} />
            <span>{character.name}</span>
          </button>
        ))}
      </div>

      <h3>
        My image <small>Stored locally</small>
      </h3>
      {customAvatar !== null ? (
        <button
          type="button"
          className="companion-library-item"
          aria-label={en.characters.customAvatarOption(customAvatar.name)}
          aria-pressed={avatar === 'custom'}
          onClick={() => onAvatarChange('custom')}
        >
          <CompanionAvatar avatar="custom" customAvatarDataUrl={customAvatar.dataUrl} customAvatarName={customAvatar.name} animate={false} />
          <span>Custom</span>
          <small>{customAvatar.name}</small>
        </button>
      ) : (
        <small>Bring your own character. A transparent image usually works best.</small>
      )}
      <small>
        PNG, JPG, WebP or GIF · up to 1.5 MB. The floating pet shows it in a circle: photos fill it, cut-outs with a transparent background fit inside whole. GIFs keep their animation. Switching companions does not remove your image. Uploading another image replaces this one.
      </small>
    </div>
  );
}
