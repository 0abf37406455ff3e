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
import type { InterfaceTexts } from '../../core/texts/InterfaceTexts';
import { CompanionAvatar } from './CompanionAvatar';

export interface CompanionLibraryProps {
  texts: InterfaceTexts;
  avatar: string;
  customAvatar: CustomAvatar | null;
  motion: MotionLevel;
  onAvatarChange(avatar: string): void;
  onMotionChange(motion: MotionLevel): void;
}

const kReactions = ['hello', 'listening', 'thinking', 'done'] as const;
const kMovements: readonly MotionLevel[] = ['quiet', 'natural', 'lively', 'off'];

export function CompanionLibrary({ texts, avatar, customAvatar, motion, onAvatarChange, onMotionChange }: CompanionLibraryProps) {
  const [family, setFamily] = useState<CharacterFamily | 'all'>('all');
  const [previewPhase, setPreviewPhase] = useState<RigPhase>('hello');
  const [replay, setReplay] = useState(0);
  const isImage = avatar === 'custom' && customAvatar !== null;
  const replayAgain = () => setReplay((count) => count + 1);
  const c = texts.characters;
  const l = texts.companionLibrary;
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
          texts={c}
          previewPhase={previewPhase}
          replayKey={replay}
        />
        <div className="companion-library-preview__about">
          <h3>{isImage ? customAvatar.name || l.myImage : findCharacter(avatar).name}</h3>
          <p>{isImage ? c.imageAbout : c.characterAbout}</p>
          {!isImage && (
            <div className="companion-library-reactions" role="group" aria-label={c.reactionsLabel}>
              {kReactions.map((phase) => (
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
                  {c.reactions[phase]}
                </button>
              ))}
            </div>
          )}
        </div>
      </div>

      <label className="companion-library-motion">
        <span>{l.movementLabel}</span>
        <select value={motion} onChange={(event) => onMotionChange(event.target.value as MotionLevel)}>
          {kMovements.map((value) => (
            <option key={value} value={value}>
              {l.motions[value]}
            </option>
          ))}
        </select>
      </label>
      <small>{l.movementNote}</small>

      <h3>
        {l.builtInTitle} <small>{l.builtInCount}</small>
      </h3>
      <div className="companion-library-filters" role="group" aria-label={c.stylesLabel}>
        {(['all', ...companionFamilies.map((family) => family.id)] as const).map((id) => (
          <button key={id} type="button" className="text-button" aria-pressed={family === id} onClick={() => setFamily(id)}>
            {id === 'all' ? c.allStyles : c.families[id]}
          </button>
        ))}
      </div>
      <div className="companion-library-grid" role="listbox" aria-label={c.avatarListLabel}>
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
            <CompanionAvatar avatar={character.id} texts={c} animate={false} />
            <span>{character.name}</span>
          </button>
        ))}
      </div>

      <h3>
        {l.myImage} <small>{l.storedLocally}</small>
      </h3>
      {customAvatar !== null ? (
        <button
          type="button"
          className="companion-library-item"
          aria-label={c.customAvatarOption(customAvatar.name)}
          aria-pressed={avatar === 'custom'}
          onClick={() => onAvatarChange('custom')}
        >
          <CompanionAvatar avatar="custom" customAvatarDataUrl={customAvatar.dataUrl} customAvatarName={customAvatar.name} texts={c} animate={false} />
          <span>{l.custom}</span>
          <small>{customAvatar.name}</small>
        </button>
      ) : (
        <small>{l.bringYourOwn}</small>
      )}
      <small>{l.imageRules}</small>
    </div>
  );
}
