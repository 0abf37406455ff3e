// The main window's root: owns the view, the history list, the tiers, the
// hotkey status and the operation markers; composes the settings store, the
// dictation controller and the engine reads; runs the start-up and keeps the
// hotkeys, the companion and the status-bar line in step.
import type { MainRoot, MainRootOptions } from './mainRootTypes';

export function createMainRoot(options: MainRootOptions): MainRoot {
  void options;
  throw new Error('The main window root is not built yet.');
}
