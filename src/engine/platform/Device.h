#pragma once

#include <string>

#include "engine/base/Singleton.h"

// Facts about the machine. They are plain fields, so that a test can be any device.
struct Device : Singleton<Device> {
  Device();

  // What this process holds in memory right now.
  static int UsedMemoryKb();
  // The most it has held since it began or since ResetPeakMemory, counting what came and went between two looks.
  // 0 where the system does not tell.
  static int PeakMemoryKb();
  static void ResetPeakMemory();

  std::string model;
  // As the user's locale names it: "en", "pt", "nb". Empty when there is none.
  std::string language;
  std::string processor;
  int processorCount = 1;
  int memoryMb = 0;

  // Filled in by whoever opens the window and the drawing context.
  int screenWidth = 0;
  int screenHeight = 0;
  std::string graphicsDevice;
  std::string graphicsApi = "OpenGLES3";
  // 0 when the driver does not tell.
  int graphicsMemoryMb = 0;
};
