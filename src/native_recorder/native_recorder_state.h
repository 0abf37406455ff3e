// The handle of the recorder worker that lives for the whole process.
// Creating it starts the worker; the recorder module fills it in.
#pragma once

namespace sevanto {

struct NativeRecorderState {};

}  // namespace sevanto
