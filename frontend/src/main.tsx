import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { App } from './app/App';
import { currentWindowLabel } from './bridge/currentWindowLabel';
import './app/App.css';
import './sounds/cueUrls';

const windowLabel = currentWindowLabel();
document.body.dataset.window = windowLabel;

const rootElement = document.getElementById('root');
if (rootElement === null) {
  throw new Error('The page has no #root element.');
}

createRoot(rootElement).render(
  <StrictMode>
    <App windowLabel={windowLabel} />
  </StrictMode>,
);
