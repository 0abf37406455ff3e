/** The fixed lines of a Markdown export; its privacy paragraph by what left the device. */
export const historyExportTexts = {
  heading: '# Sevanto history export',
  noSessions: '_No sessions to export._',
  localOnlyParagraph: [
    'All audio, transcripts, and metadata stayed on this device. This file is',
    'the only outbound copy and was produced by the user clicking Export.',
  ],
  mixedParagraph: [
    'Transcripts and metadata are stored only on this device. Sessions marked',
    "`Privacy: nimbrel` were transcribed by Sevanto's cloud providers: their",
    'recording was uploaded for transcription at the time and is not kept by',
    'Sevanto. Sessions marked `Privacy: local-only` never left this device. This',
    'file was produced by the user clicking Export.',
  ],
} as const;
