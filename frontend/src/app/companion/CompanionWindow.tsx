// The companion window: mirrors what the main window sends, as a card or as
// the animated pet, and turns pointer input into its menu or a drag.
import { useEffect, useLayoutEffect, useRef, useState, type PointerEvent } from 'react';
import type { AppCore } from '../../core/app/createAppCore';
import type { CompanionSnapshot } from '../../core/bridge/types/companionTypes';
import { elapsedText } from '../../core/companion/companionContent';
import { companionDepsFromCore } from '../../core/companion/companionDepsFromCore';
import { initialCompanionSnapshot, type CompanionWindowStore } from '../../core/companion/companionWindowStore';
import { createCompanionWindow, type CompanionWindow as CompanionLogic, type CompanionWindowDeps } from '../../core/companion/createCompanionWindow';
import { useInterfaceTexts } from '../useInterfaceTexts';
import { useStorePart } from '../useStore';
import { CompanionCard } from './CompanionCard';
import { CompanionMenu } from './CompanionMenu';
import { LevelBars } from './CompanionParts';
import { CompanionPet } from './CompanionPet';

export interface CompanionWindowProps {
  core: AppCore;
  /** Replaces the shell-backed dependencies (the browser preview's test entry). */
  deps?: CompanionWindowDeps;
  initialSnapshot?: CompanionSnapshot;
}

function platformText(): string {
  const hints = navigator as Navigator & { userAgentData?: { platform?: string } };
  return hints.userAgentData?.platform || navigator.platform || navigator.userAgent;
}

/** An element's box in window coordinates: from the companion's root, which fills the window in the shell. */
function boxOf(element: HTMLElement | null, root: HTMLElement | null) {
  if (element === null) return null;
  const origin = root?.getBoundingClientRect() ?? { x: 0, y: 0 };
  const { x, y, width, height } = element.getBoundingClientRect();
  return { x: x - origin.x, y: y - origin.y, width, height };
}

/**
 * The level bars, re-rendered on their own at each level event (up to 12.5 a
 * second while the user speaks) instead of with the whole companion.
 */
function CompanionLevels({ store }: { store: CompanionWindowStore }) {
  return <LevelBars bands={useStorePart(store, (state) => state.bands)} />;
}

function CompanionView({ companion }: { companion: CompanionLogic }) {
  const snapshot = useStorePart(companion.store, (state) => state.snapshot);
  const now = useStorePart(companion.store, (state) => state.now);
  const isMenuOpen = useStorePart(companion.store, (state) => state.isMenuOpen);
  const avatarRef = useRef<HTMLDivElement>(null);
  const bubbleRef = useRef<HTMLDivElement>(null);
  const rootRef = useRef<HTMLElement>(null);
  const mode = snapshot.displayMode;

  useLayoutEffect(() => {
    const measure = () => ({ avatar: boxOf(avatarRef.current, rootRef.current), bubble: boxOf(bubbleRef.current, rootRef.current) });
    companion.layoutChanged(measure);
    const onResize = () => companion.layoutChanged(measure);
    window.addEventListener('resize', onResize);
    return () => window.removeEventListener('resize', onResize);
  }, [companion, mode, snapshot.phase, isMenuOpen]);

  useEffect(() => {
    const onRelease = () => companion.gestures.releaseSeen();
    const onKey = (event: KeyboardEvent) => event.key === 'Escape' && companion.closeMenu();
    window.addEventListener('pointerup', onRelease);
    window.addEventListener('pointercancel', onRelease);
    window.addEventListener('keydown', onKey);
    return () => {
      window.removeEventListener('pointerup', onRelease);
      window.removeEventListener('pointercancel', onRelease);
      window.removeEventListener('keydown', onKey);
    };
  }, [companion]);

  const onPointerDown = (event: PointerEvent<HTMLElement>) => {
    if ((event.target as Element).closest('[data-no-gesture]') !== null) return;
    companion.gestures.pointerDown({ x: event.screenX, y: event.screenY }, event.button);
  };
  const elapsed = elapsedText(now, snapshot.recordingStartedAt);
  const hide = () => companion.hideCompanion();
  const texts = useInterfaceTexts(snapshot.displayLocale);
  const levels = <CompanionLevels store={companion.store} />;

  return (
    <main
      ref={rootRef}
      className={`companion-shell companion-shell--${snapshot.phase} companion-shell--${mode}`}
      data-phase={snapshot.phase}
      data-motion={snapshot.motion ?? 'natural'}
      aria-label={texts.characters.floatingStatus}
      onPointerDown={onPointerDown}
      onPointerMove={(event) => companion.gestures.pointerMove({ x: event.screenX, y: event.screenY })}
      onPointerUp={() => companion.gestures.pointerEnd()}
      onPointerCancel={() => companion.gestures.pointerEnd()}
      onPointerEnter={() => companion.pointerEnteredRoot()}
      onPointerLeave={() => companion.pointerLeftRoot()}
    >
      {mode === 'pet' ? (
        <CompanionPet texts={texts} snapshot={snapshot} levels={levels} elapsed={elapsed} avatarRef={avatarRef} bubbleRef={bubbleRef} onHide={hide} />
      ) : (
        <CompanionCard texts={texts} snapshot={snapshot} levels={levels} elapsed={elapsed} onHide={hide} />
      )}
      {isMenuOpen && (
        <CompanionMenu
          texts={texts}
          onShowMain={() => companion.showMain()}
          onOpenSettings={() => companion.openSettings()}
          onHide={hide}
          onDismiss={() => companion.closeMenu()}
        />
      )}
    </main>
  );
}

export default function CompanionWindow({ core, deps, initialSnapshot }: CompanionWindowProps) {
  const [companion, setCompanion] = useState<CompanionLogic | null>(null);
  useEffect(() => {
    const created = createCompanionWindow(deps ?? companionDepsFromCore(core), initialSnapshot ?? initialCompanionSnapshot(platformText()));
    setCompanion(created);
    return () => created.dispose();
  }, [core, deps, initialSnapshot]);
  return companion === null ? null : <CompanionView companion={companion} />;
}
