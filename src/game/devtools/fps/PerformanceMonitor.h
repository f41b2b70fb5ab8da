#pragma once

#include "engine/render/textures/Texture.h"
#include "engine/scene/SingleInstance.h"

class Image;
class Text;

// A scrolling graph of frame times with the frame rate, for testers; a touch in the top left corner hides the graph
// or shows it again. Put devtools/performance-monitor into any scene, and it stays from then on.
class PerformanceMonitor : public Component, public SingleInstance<PerformanceMonitor> {
 public:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void CreateImages();
  void CalculateFps();
  void LogUpdate();
  void CheckToTurnOffOnGraph();
  void MoveImages();

  // The frame time that fills the graph's height.
  float maxDeltaTime = 0.1f;
  // Times a second.
  float fpsUpdateRate = 1;
  // The graph's width: a column for each frame.
  int maxMsCount = 300;
  Ref<GameObject> graph;
  // One is being painted while the other leaves to the left.
  std::array<Ref<Image>, 2> images;
  Ref<Text> label;

  size_t currentImage = 0;
  int msCount = 0;
  int frameCount = 0;
  float deltaTime = 0;
  DESIGNER_FIELDS(PerformanceMonitor, Component, graph, images, label, maxDeltaTime, fpsUpdateRate, maxMsCount)
};
