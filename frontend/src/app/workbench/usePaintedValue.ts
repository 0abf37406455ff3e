// A value that follows its source one painted frame late: work that depends
// on it (counting a long text) never delays the frame that shows a keystroke.
import { useEffect, useState } from 'react';

export function usePaintedValue<Value>(value: Value): Value {
  const [shown, setShown] = useState(value);
  useEffect(() => {
    if (Object.is(shown, value)) return undefined;
    let timer: number | undefined;
    // A task queued from the next animation frame runs once that frame has been painted.
    const frame = requestAnimationFrame(() => {
      timer = window.setTimeout(() => setShown(value), 0);
    });
    return () => {
      cancelAnimationFrame(frame);
      window.clearTimeout(timer);
    };
  }, [value, shown]);
  return shown;
}
