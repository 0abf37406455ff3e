// The companion window's logic, without React: it mirrors the main window's
// snapshots and the native level events, keeps its own size and hit shapes,
// runs the timer and the menu's close timer, turns pointer input into a menu
// or a drag, and sends the companion's four requests to the main window.
import type { ReleaseListener } from '../bridge/nativeBridge';
import type { CompanionSnapshot } from '../bridge/types/companionTypes';
import type { HitShape } from '../bridge/types/shellTypes';
import { pageClock, type Clock, type TimerId } from '../clock/clock';
import { companionHitShapes, companionWindowSize, createHitShapeReporter, type Box } from './companionLayout';
import type { Point } from './companionPlacement';
import { createCompanionWindowStore, type CompanionWindowStore } from './companionWindowStore';
import { createCompanionGestures, type CompanionGestures, type GestureShell } from './createCompanionGestures';

const kTimerRefreshMs = 500;
const kMenuCloseMs = 450;
const kHitShapeRecheckMs = 260;

type CompanionRequest = 'companion-show-main' | 'companion-open-settings' | 'companion-hide-requested';

/** Everything the companion reaches outside its page through. */
export interface CompanionWindowDeps extends GestureShell {
  onSnapshot(handler: (snapshot: CompanionSnapshot) => void): ReleaseListener;
  onLevels(handler: (bands: number[]) => void): ReleaseListener;
  onPointerInside(handler: (isInside: boolean) => void): ReleaseListener;
  onMoved(handler: () => void): ReleaseListener;
  applyNativePanel(): Promise<string>;
  setHitShapes(shapes: HitShape[], solid: boolean): Promise<void>;
  /** Logical points. */
  setSize(width: number, height: number): Promise<void>;
  hide(): Promise<void>;
  sendToMain(event: CompanionRequest | 'companion-ready', payload: Record<string, never>): Promise<void>;
  sendPosition(position: Point): Promise<void>;
  info(message: string): void;
  warn(message: string): void;
  clock?: Clock;
}

/** Where the avatar and the bubble are, measured after a layout change. */
export interface MeasuredLayout {
  avatar: Box | null;
  bubble: Box | null;
}

export interface CompanionWindow {
  readonly store: CompanionWindowStore;
  readonly gestures: CompanionGestures;
  /** After the view has laid out a new combination of mode, phase and menu (before painting), and on every resize. */
  layoutChanged(measure: () => MeasuredLayout): void;
  pointerEnteredRoot(): void;
  pointerLeftRoot(): void;
  openMenu(): void;
  closeMenu(): void;
  showMain(): void;
  openSettings(): void;
  /** The menu item and both "Hide" buttons. */
  hideCompanion(): void;
  dispose(): void;
}

export function createCompanionWindow(deps: CompanionWindowDeps, initial: CompanionSnapshot): CompanionWindow {
  const clock = deps.clock ?? pageClock;
  const store = createCompanionWindowStore(initial, clock.now());
  const releases: ReleaseListener[] = [];
  let timerRefresh: TimerId | null = null;
  let menuClose: TimerId | null = null;
  let hitRecheck: TimerId | null = null;
  let sizedFor: string | null = null;
  let isDisposed = false;

  const reportShapes = createHitShapeReporter(({ shapes, solid }) => deps.setHitShapes(shapes, solid), deps.warn);

  const cancelMenuClose = () => {
    if (menuClose !== null) clock.clearTimeout(menuClose);
    menuClose = null;
  };

  const closeMenu = () => {
    cancelMenuClose();
    store.dispatch({ type: 'menu-closed' });
  };

  const openMenu = () => store.dispatch({ type: 'menu-opened' });

  const startMenuClose = () => {
    if (!store.getSnapshot().isMenuOpen || menuClose !== null) return;
    menuClose = clock.setTimeout(() => {
      menuClose = null;
      store.dispatch({ type: 'menu-closed' });
    }, kMenuCloseMs);
  };

  // The elapsed time redraws twice a second while recording, and only then.
  const followRecording = () => {
    const isRecording = store.getSnapshot().snapshot.phase === 'recording';
    if (isRecording && timerRefresh === null) {
      const refresh = () => {
        store.dispatch({ type: 'clock-ticked', now: clock.now() });
        timerRefresh = clock.setTimeout(refresh, kTimerRefreshMs);
      };
      refresh();
    } else if (!isRecording && timerRefresh !== null) {
      clock.clearTimeout(timerRefresh);
      timerRefresh = null;
    }
  };

  const resizeForLayout = () => {
    const { snapshot, isMenuOpen } = store.getSnapshot();
    const key = `${snapshot.displayMode}|${snapshot.phase}|${isMenuOpen}`;
    if (key === sizedFor) return;
    sizedFor = key;
    const size = companionWindowSize(snapshot.displayMode, snapshot.phase, isMenuOpen);
    deps.setSize(size.width, size.height).catch(() => deps.warn('CompanionWindow: setSize failed'));
  };

  const sendHitShapes = (measure: () => MeasuredLayout) => {
    const { snapshot, isMenuOpen } = store.getSnapshot();
    reportShapes(companionHitShapes({ mode: snapshot.displayMode, phase: snapshot.phase, isMenuOpen, ...measure() }));
  };

  const gestures = createCompanionGestures({
    shell: deps,
    openMenu,
    reportPosition: (position) => void deps.sendPosition(position).catch(() => {}),
    clock,
  });

  const unsubscribe = store.subscribe(() => {
    followRecording();
    if (!store.getSnapshot().isMenuOpen) cancelMenuClose();
    resizeForLayout();
  });

  releases.push(
    deps.onSnapshot((snapshot) => store.dispatch({ type: 'snapshot-received', snapshot })),
    deps.onLevels((bands) => store.dispatch({ type: 'levels-received', bands })),
    deps.onPointerInside((isInside) => (isInside ? cancelMenuClose() : startMenuClose())),
    deps.onMoved(() => gestures.windowMoved()),
  );
  // The main window's pushes sent before this page listened were lost: it
  // pushes the current snapshot again on this.
  deps.sendToMain('companion-ready', {}).catch(() => {});
  deps.applyNativePanel().then(
    (report) => deps.info(`[companion] ${report}`),
    () => deps.warn('[companion] native panel apply failed'),
  );
  resizeForLayout();
  followRecording();

  const send = (event: CompanionRequest) => deps.sendToMain(event, {}).catch(() => {});

  return {
    store,
    gestures,
    layoutChanged(measure) {
      if (isDisposed) return;
      sendHitShapes(measure);
      // Transitions and fonts can still move things after the first layout.
      if (hitRecheck !== null) clock.clearTimeout(hitRecheck);
      hitRecheck = clock.setTimeout(() => {
        hitRecheck = null;
        if (!isDisposed) sendHitShapes(measure);
      }, kHitShapeRecheckMs);
    },
    pointerEnteredRoot: cancelMenuClose,
    pointerLeftRoot: startMenuClose,
    openMenu,
    closeMenu,
    showMain() {
      closeMenu();
      void send('companion-show-main');
    },
    openSettings() {
      closeMenu();
      void send('companion-open-settings');
    },
    hideCompanion() {
      closeMenu();
      void send('companion-hide-requested').then(() => deps.hide().catch(() => {}));
    },
    dispose() {
      isDisposed = true;
      for (const release of releases) release();
      unsubscribe();
      gestures.dispose();
      cancelMenuClose();
      for (const timer of [timerRefresh, hitRecheck]) if (timer !== null) clock.clearTimeout(timer);
      timerRefresh = hitRecheck = null;
    },
  };
}
