import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { installTestHooks } from './app/installTestHooks';
import { previewViewOf } from './app/preview/previewViews';
import { RootView } from './app/RootView';
import { createAppCore } from './core/app/createAppCore';
import { startWindow } from './core/app/startWindow';
import { createWindowBridge } from './core/bridge/createWindowBridge';
import { browserPageFacilities } from './core/page/pageFacilities';
import './styles/index.css';
import './app/main.css';
import { cueUrls } from './sounds/cueUrls';

const bridge = createWindowBridge();
const windowLabel = startWindow(bridge, document.body);
const core = createAppCore(bridge, browserPageFacilities(), cueUrls);
installTestHooks(core);

const rootElement = document.getElementById('root');
if (rootElement === null) {
  throw new Error('The page has no #root element.');
}

createRoot(rootElement).render(
  <StrictMode>
    <RootView windowLabel={windowLabel} core={core} previewView={previewViewOf(location.search)} search={location.search} />
  </StrictMode>,
);
