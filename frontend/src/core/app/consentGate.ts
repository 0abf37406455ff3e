// Asks for the Nimbrel consent before the first switch to Nimbrel: at once
// "accepted" once it was given, otherwise through the consent dialog. Every
// request made while the dialog is open shares its one answer.
import type { ConsentAnswer, ConsentDialogChoice } from './mainRootTypes';

export interface ConsentGateDeps {
  /** The consent as stored when the window started. */
  readonly acceptedAtStart: boolean;
  setDialogOpen(open: boolean): void;
  /** Stores the consent. */
  storeAcceptance(): void;
  lockNimbrel(): void;
}

export interface ConsentGate {
  request(): Promise<ConsentAnswer>;
  /** Answers the waiting request; nothing when none waits. */
  resolve(answer: ConsentAnswer): void;
  /** The dialog's buttons. */
  answer(choice: ConsentDialogChoice): void;
}

export function createConsentGate(deps: ConsentGateDeps): ConsentGate {
  let isAccepted = deps.acceptedAtStart;
  let waiting: { promise: Promise<ConsentAnswer>; settle: (answer: ConsentAnswer) => void } | null = null;

  function resolve(answer: ConsentAnswer) {
    if (waiting === null) return;
    const { settle } = waiting;
    waiting = null;
    deps.setDialogOpen(false);
    settle(answer);
  }

  return {
    request() {
      if (isAccepted) return Promise.resolve('accepted');
      if (waiting !== null) return waiting.promise;
      let settle: (answer: ConsentAnswer) => void = () => {};
      const promise = new Promise<ConsentAnswer>((done) => (settle = done));
      waiting = { promise, settle };
      deps.setDialogOpen(true);
      return promise;
    },
    resolve,
    answer(choice) {
      if (waiting === null) return;
      switch (choice) {
        case 'useNimbrel':
          isAccepted = true;
          deps.storeAcceptance();
          resolve('accepted');
          return;
        case 'keepLocal':
          resolve('declined');
          return;
        case 'lockInstead':
          resolve('declined');
          deps.lockNimbrel();
          return;
      }
    },
  };
}
