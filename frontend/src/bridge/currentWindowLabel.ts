import { shellBridge } from './shellBridge';

export function currentWindowLabel(): WindowLabel {
  return shellBridge()?.windowLabel ?? 'main';
}
