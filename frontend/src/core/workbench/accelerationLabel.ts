// What the engine runs on, as the dictation view and the settings show it.
import type { InterfaceTexts } from '../texts/InterfaceTexts';

type WorkbenchTexts = InterfaceTexts['workbench'];

/**
 * The acceleration text for an engine's backend and acceleration status.
 * `fallback` names an unrecognised GPU path; absent or empty, "CPU optimized" stands in.
 */
export function accelerationLabel(texts: WorkbenchTexts, backend: string, accelerationStatus: string, fallback?: string | null): string {
  const fallbackOrCpu = fallback ? fallback : texts.engineCpu;
  switch (accelerationStatus) {
    case 'gpu-active':
      if (backend === 'metal') return texts.engineMetalGpu;
      if (backend === 'vulkan') return texts.engineVulkanGpu;
      return fallbackOrCpu;
    case 'gpu-detected-cpu-active':
      return texts.engineGpuDetectedCpuActive;
    case 'gpu-check-needed':
      return texts.engineGpuCheckNeeded;
    case 'cpu-active':
      return texts.engineCpu;
    default:
      return fallbackOrCpu;
  }
}
