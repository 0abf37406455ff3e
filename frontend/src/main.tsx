import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { installTestHooks } from './app/installTestHooks';
import { previewViewOf } from './app/preview/previewViews';
import { loadRootView } from './app/loadRootView';
import { chooseBridge } from './core/app/chooseBridge';
import { createAppCore } from './core/app/createAppCore';
import { startWindow } from './core/app/startWindow';
import { browserPageFacilities } from './core/page/pageFacilities';
import './styles/index.css';
import { cueUrls } from './sounds/cueUrls';

const page = browserPageFacilities();
const bridge = chooseBridge(page);
const windowLabel = startWindow(bridge, document.body);
const core = createAppCore(bridge, page, cueUrls);
installTestHooks(core);

const rootElement = document.getElementById('root');
if (rootElement === null) {
  throw new Error('The page has no #root element.');
}

const root = createRoot(rootElement);
void loadRootView({ windowLabel, core, previewView: previewViewOf(location.search), search: location.search }).then((view) => {
  root.render(<StrictMode>{view}</StrictMode>);
});
