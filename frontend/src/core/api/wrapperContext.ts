import type { NativeBridge } from '../bridge/nativeBridge';
import type { PageFacilities } from '../page/pageFacilities';

/** What every wrapper is built from: the bridge and the page's own facilities. */
export interface WrapperContext {
  readonly bridge: NativeBridge;
  readonly page: PageFacilities;
}

/** A refusal raised inside the page: an Error whose message is the sentence. */
export function refuse(sentence: string): never {
  throw new Error(sentence);
}
