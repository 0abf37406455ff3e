import { useEffect, useState } from 'react';
import { createLimitTimer, type StageReaction } from '../../core/recorder/createLimitTimer';
import type { RecordingLimits } from '../../core/recorder/recordingLimits';

/** Runs the limit ticker of the recording that started at `startedAt` (none while null), reporting to the latest reaction. */
export function useRecordingLimitTimer(startedAt: number | null | undefined, limits: RecordingLimits, onStage: StageReaction): void {
  const [timer] = useState(createLimitTimer);
  useEffect(() => {
    timer.update(startedAt, limits, onStage);
  });
  useEffect(() => () => timer.dispose(), [timer]);
}
