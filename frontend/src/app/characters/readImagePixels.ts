// Decodes an image in the page and reads its pixels at the fit analysis's
// sample size.
import { sampleSize, type ReadImagePixels } from '../../core/characters/customAvatarFit';

export const readImagePixels: ReadImagePixels = async (dataUrl) => {
  const image = new Image();
  image.src = dataUrl;
  await image.decode();
  const { width, height } = sampleSize(image.naturalWidth, image.naturalHeight);
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext('2d', { willReadFrequently: true });
  if (context === null) throw new Error('No 2D canvas.');
  context.drawImage(image, 0, 0, width, height);
  return { rgba: context.getImageData(0, 0, width, height).data, width, height };
};
