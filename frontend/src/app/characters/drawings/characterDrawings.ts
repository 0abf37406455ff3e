// Each built-in character's drawing by id.
import type { ComponentType } from 'react';
import type { CharacterId } from '../../../core/characters/companionCharacters';
import { CatDrawing, DogDrawing, MimoDrawing } from './animalDrawings';
import type { DrawingProps } from './drawingKit';
import { NovaDrawing, SageDrawing } from './peopleDrawings';
import { IrisDrawing, MarcusDrawing } from './personDrawings';
import { ByteDrawing, OrbitDrawing } from './pixelDrawings';
import { InkDrawing, LumaDrawing, PicoDrawing, TotoDrawing } from './softDrawings';

export const characterDrawings: Readonly<Record<CharacterId, ComponentType<DrawingProps>>> = {
  mimo: MimoDrawing,
  dog: DogDrawing,
  cat: CatDrawing,
  iris: IrisDrawing,
  marcus: MarcusDrawing,
  toto: TotoDrawing,
  byte: ByteDrawing,
  orbit: OrbitDrawing,
  luma: LumaDrawing,
  ink: InkDrawing,
  pico: PicoDrawing,
  nova: NovaDrawing,
  sage: SageDrawing,
};
