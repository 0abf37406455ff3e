import { useEffect, useState } from 'react';
import { errorText } from '../bridge/errorText';
import { readAppVersion } from '../bridge/readAppVersion';

export type AppVersionState =
  | { state: 'pending' }
  | { state: 'ready'; version: string }
  | { state: 'error'; message: string };

export function useAppVersion(): AppVersionState {
  const [result, setResult] = useState<AppVersionState>({ state: 'pending' });

  useEffect(() => {
    let isCurrent = true;
    readAppVersion().then(
      (version) => isCurrent && setResult({ state: 'ready', version }),
      (reason: unknown) => isCurrent && setResult({ state: 'error', message: errorText(reason) }),
    );
    return () => {
      isCurrent = false;
    };
  }, []);

  return result;
}
