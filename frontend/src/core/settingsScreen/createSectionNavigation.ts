// The settings screen's current section: it starts at the requested one, a
// new request switches to it, and every change is told to the caller.
import { createStore } from '../store/createStore';
import { DEFAULT_SETTINGS_SECTION, type SettingsSectionId } from './settingsSections';

export interface SectionNavigation {
  getSnapshot(): SettingsSectionId;
  subscribe(listener: () => void): () => void;
  open(section: SettingsSectionId): void;
  /** A request from outside the screen; an empty one changes nothing. */
  request(section: SettingsSectionId | null | undefined): void;
}

export function createSectionNavigation(
  initialSection: SettingsSectionId | null | undefined,
  onSectionChange: (section: SettingsSectionId) => void = () => {},
): SectionNavigation {
  const store = createStore((_current: SettingsSectionId, next: SettingsSectionId) => next, initialSection ?? DEFAULT_SETTINGS_SECTION);
  const open = (section: SettingsSectionId) => {
    if (store.getSnapshot() === section) return;
    store.dispatch(section);
    onSectionChange(section);
  };
  return {
    getSnapshot: store.getSnapshot,
    subscribe: store.subscribe,
    open,
    request(section) {
      if (section) open(section);
    },
  };
}
