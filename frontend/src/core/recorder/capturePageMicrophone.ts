// Recording in the page, for the browser preview: the microphone stream
// through a script-processing node into chunks, written as a 16 kHz WAV on
// stop, with optional level bands every 80 ms.
import type { PageFacilities } from '../page/pageFacilities';
import { encodeWav, WAV_SAMPLE_RATE } from './encodeWav';
import { levelBands } from './levelBands';
import type { LevelCallback, RecorderHandle } from './recorderHandle';
import type { InterfaceTexts } from '../texts/InterfaceTexts';
import { en } from '../texts/locales/en';

type MicrophoneTexts = InterfaceTexts['microphone'];

export const MICROPHONE_TIMEOUT_MESSAGE = en.microphone.pageSetupTimedOut;
export const MICROPHONE_UNAVAILABLE_MESSAGE = en.microphone.pageCaptureUnavailable;

const kSetupTimeoutMs = 10_000;
const kProcessorFrames = 4096;
const kLevelIntervalMs = 80;

function stopTracks(stream: MediaStream): void {
  for (const track of stream.getTracks()) track.stop();
}

/** The microphone stream, or the request's error, or the time-out sentence after 10 s. */
async function openStream(page: PageFacilities, copy: MicrophoneTexts): Promise<MediaStream> {
  if (page.getUserMedia === null) throw new Error(copy.pageCaptureUnavailable);
  const request = page.getUserMedia({
    audio: { autoGainControl: true, channelCount: 1, echoCancellation: true, noiseSuppression: true },
  });
  let timer: ReturnType<typeof setTimeout> | undefined;
  let isSettled = false;
  const timeout = new Promise<never>((_, reject) => {
    timer = setTimeout(() => reject(new Error(copy.pageSetupTimedOut)), kSetupTimeoutMs);
  });
  try {
    const stream = await Promise.race([request, timeout]);
    isSettled = true;
    return stream;
  } finally {
    clearTimeout(timer);
    // A stream that arrives after the race was lost would keep the microphone open.
    if (!isSettled) request.then(stopTracks, () => {});
  }
}

function attachLevelMeter(context: AudioContext, source: MediaStreamAudioSourceNode, onLevels: LevelCallback): () => void {
  const analyser = context.createAnalyser();
  analyser.fftSize = 256;
  analyser.smoothingTimeConstant = 0.55;
  source.connect(analyser);
  const bins = new Uint8Array(analyser.frequencyBinCount);
  const interval = setInterval(() => {
    try {
      analyser.getByteFrequencyData(bins);
      onLevels(levelBands(bins));
    } catch {
      // One bad tick is not worth stopping the meter for.
    }
  }, kLevelIntervalMs);
  return () => {
    clearInterval(interval);
    analyser.disconnect();
  };
}

export async function capturePageMicrophone(
  page: PageFacilities,
  onLevels?: LevelCallback,
  copy: MicrophoneTexts = en.microphone,
): Promise<RecorderHandle> {
  const stream = await openStream(page, copy);
  let context: AudioContext | null = null;
  try {
    if (page.createAudioContext === null) throw new Error(copy.pageCaptureUnavailable);
    context = page.createAudioContext({ sampleRate: WAV_SAMPLE_RATE });
    const source = context.createMediaStreamSource(stream);
    const processor = context.createScriptProcessor(kProcessorFrames, 1, 1);
    const chunks: Float32Array[] = [];
    processor.onaudioprocess = (event) => {
      chunks.push(new Float32Array(event.inputBuffer.getChannelData(0)));
      event.outputBuffer.getChannelData(0).fill(0);
    };
    source.connect(processor);
    processor.connect(context.destination);
    const detachMeter = onLevels === undefined ? () => {} : attachLevelMeter(context, source, onLevels);
    const graph = context;
    return {
      startedAt: page.now(),
      format: 'wav',
      source: 'microphone',
      deviceName: null,
      requestedDeviceMissing: false,
      async stop() {
        try {
          detachMeter();
          processor.disconnect();
          source.disconnect();
          await graph.close();
        } finally {
          stopTracks(stream);
        }
        return encodeWav(chunks, graph.sampleRate);
      },
    };
  } catch (error) {
    await context?.close().catch(() => {});
    stopTracks(stream);
    throw error;
  }
}
