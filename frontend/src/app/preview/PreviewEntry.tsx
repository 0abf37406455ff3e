// The browser preview's test entries for the companion and the dictation view (address parameter
// "view"); inside the shell they never show.
import type { AppCore } from '../../core/app/createAppCore';
import { CompanionPreview } from './CompanionPreview';
import { CharacterSheet, CompanionSheet } from './CompanionSheet';
import type { PreviewView } from './previewViews';
import { WorkbenchPreview } from './WorkbenchPreview';
import './preview.css';

export default function PreviewEntry({ core, view, search }: { core: AppCore; view: PreviewView; search: string }) {
  if (view === 'characters') return <CharacterSheet />;
  if (view === 'companion-sheet') return <CompanionSheet core={core} />;
  if (view === 'workbench') return <WorkbenchPreview params={new URLSearchParams(search)} />;
  return <CompanionPreview core={core} params={new URLSearchParams(search)} />;
}
